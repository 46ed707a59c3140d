// A C++ client of the installed binding: reads the library's version and opens and closes an
// empty package through the library object.
#include <cstdio>

#include "zentrova_binding.hpp"

int main() {
    ClientBindingVersion version{};
    if (ClientBinding_GetVersion(version) != 0 || !version.versionText) {
        std::puts("no version");
        return 1;
    }
    std::printf("version %s\n", version.versionText);
    zent::CKVDFile* file = nullptr;
    if (xqvs::QVSError* r = ClientBinding_OpenKVDFile(nullptr, ZENTROVA_OPEN_READ, file, nullptr, nullptr, nullptr)) {
        std::printf("open failed: %llu/%lld\n", static_cast<unsigned long long>(r->category),
                    static_cast<long long>(r->code));
        return 1;
    }
    if (!file || ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr) != nullptr || file) {
        std::puts("close failed");
        return 1;
    }
    std::puts("empty package opened and closed");
    return 0;
}
