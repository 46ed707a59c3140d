// Random sequences of package words (parts written and read, folders added, renamed, copied
// and deleted, files and settings opened for reading and writing, references checked), over a
// memory container and over zip files opened in each mode: every word answers with a record
// or succeeds, nothing leaks, and every zip file left behind is sound (the sanitizer build
// runs it too).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/random_calls.h"
#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;

// Twenty names for a sequence of at most 44 steps, so that words keep meeting parts and folders
// that earlier steps made, renamed or deleted. Beside plain names there are forms a package has to
// answer with a record or take as they are: climbing, absolute and empty names, a backslash, a
// letter outside ASCII, and folders both with and without the closing slash (F and F/).
const char* const kNames[] = {"DOMDocument.xml", "a.xml", "F",  "F/b.xml", "F/G", "F/G/c.xml", "..", "../x",
                              "/abs",           "",      "LIBRARY/x", "a/../../b", "F/", "x\\y", "\xC3\xA9", "META-INF/x",
                              "mimetype",       "PublishSettings.xml", "bin/a.dat", "F/G/"};

// The tests open the package, runSequence drives it and closes all it opened, and the test closes
// the package last. Each choice is drawn from the RandomArgs passed in, which is made from the
// round's number, and SCOPED_TRACE prints that number when a check fails.
class PackageRandomCalls : public PackageTest {
protected:
    // One sequence on the open package. Items made by word 11 are the host's and are ended
    // here; the package's own items and every stream are closed before the package is.
    void runSequence(host::RandomArgs& values) {
        // items holds each folder or part handle that any word gave out; hostItems repeats those
        // among them that must be destroyed here. A handle stays in items for the whole sequence,
        // so no step may destroy one.
        std::vector<void*> items, writers, hostItems;
        std::vector<std::unique_ptr<HostIn>> ins;
        std::vector<std::unique_ptr<HostOut>> outs;
        // The count comes from the array itself, so a name added to kNames is drawn without a
        // change here.
        auto name = [&] { return kNames[values.below(sizeof kNames / sizeof *kNames)]; };
        // Gives null when there is no handle yet and otherwise about one time in five. Most cases
        // skip their word on null; case 8 passes it on. The test for an empty list has to come
        // first, since it keeps below and the index away from a size of 0.
        auto item = [&]() -> void* { return items.empty() || values.below(5) == 0 ? nullptr : items[values.below(items.size())]; };
        // Between 5 and 44 steps.
        const uint64_t steps = 5 + values.below(40);
        for (uint64_t k = 0; k < steps; ++k) {
            // Drawn on each step, even for words that take no folder number. Moving it into the
            // cases would shift all later draws and so change what each round does.
            const uint32_t folder = static_cast<uint32_t>(values.below(3));
            // Cases 0 to 18 and the default, which takes 19, each have the same share. A word
            // added as case 20 is reached only if this bound rises to 21.
            switch (values.below(20)) {
                case 0: {
                    void* w = nullptr;
                    // The words return null for success, hence the negation. The handle is tested
                    // as well, so that only a real writer gets into the list.
                    if (!openWriter(name(), &w, static_cast<uint32_t>(values.below(2)), static_cast<uint32_t>(values.below(2))) && w)
                        writers.push_back(w);
                    break;
                }
                case 1:
                    if (!writers.empty()) {
                        const size_t i = values.below(writers.size());
                        // Closed and erased in one step: the loop at the end closes whatever is
                        // still listed, and a writer left here would be closed twice.
                        closeWriter(writers[i]);
                        writers.erase(writers.begin() + static_cast<long>(i));
                    }
                    break;
                case 2:
                    if (!writers.empty()) {
                        void* w = writers[values.below(writers.size())];
                        // Both numbers run from 1 to 63 and are drawn apart, so an end rarely fits
                        // the start before it, and starts often stay open until the writer closes.
                        // Any answer will do, so none is looked at.
                        StartCollection(s, w, 1 + static_cast<int32_t>(values.below(63)));
                        if (values.below(2)) EndCollection(s, w, 1 + static_cast<int32_t>(values.below(63)));
                    }
                    break;
                // Both names come from the same table, so a part may be renamed to itself, onto
                // another part or to a name that climbs out.
                case 3: rename(name(), name()); break;
                case 4: {
                    void* it = nullptr;
                    if (!addFolder(name(), &it, folder) && it) items.push_back(it);
                    break;
                }
                case 5:
                    // The handle remains in items after the delete, so later steps also call words
                    // with a folder that has already been deleted.
                    if (void* it = item()) P<KVDFile_DeleteLibraryFolderProc>(s.pkg, ZENTROVA_KVDFILE_DELETE_LIBRARY_FOLDER)(package, it);
                    break;
                case 6:
                    if (void* it = item())
                        P<KVDFile_RenameLibraryFolderProc>(s.pkg, ZENTROVA_KVDFILE_RENAME_LIBRARY_FOLDER)(package, it, name(), folder);
                    break;
                case 7:
                    if (void* it = item()) {
                        void* copy = nullptr;
                        // A successful copy joins items and can be copied, renamed or deleted in
                        // its turn, which lets folders nest deeper than the names alone would.
                        if (!P<KVDFile_CopyLibraryFolderProc>(s.pkg, ZENTROVA_KVDFILE_COPY_LIBRARY_FOLDER)(
                                package, it, name(), &copy, static_cast<uint32_t>(values.below(2)), folder) &&
                            copy)
                            items.push_back(copy);
                    }
                    break;
                case 8: {
                    void* it = nullptr;
                    // The one word here that also gets the null from item(), both before any
                    // handle exists and later on.
                    if (!nextItem(item(), &it, folder) && it) {
                        items.push_back(it);
                        // Listed twice on purpose: items lets later steps use the handle,
                        // hostItems has it destroyed once the sequence is over.
                        hostItems.push_back(it);
                    }
                    break;
                }
                case 9: {
                    void* it = nullptr;
                    // Not added to hostItems: a handle found by name is the package's own and must
                    // not be destroyed here.
                    if (!findItem(name(), &it, folder) && it) items.push_back(it);
                    break;
                }
                case 10: {
                    // On the heap, so that the object keeps its address while the vector grows and
                    // moves its pointers. If the open fails, it goes away at the end of the block
                    // without a close.
                    auto in = std::make_unique<HostIn>();
                    if (!openFileIn(name(), *in, folder) && in->context) ins.push_back(std::move(in));
                    break;
                }
                case 11:
                    if (void* it = item()) {
                        auto in = std::make_unique<HostIn>();
                        // The same kind of stream as in case 10, reached through a handle instead
                        // of a name; both end up in ins and are closed alike.
                        if (!P<KVDFile_OpenItemForReadingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_ITEM_FOR_READING)(
                                package, it, &in->context, &in->tablePtr) &&
                            in->context)
                            ins.push_back(std::move(in));
                    }
                    break;
                case 12: {
                    auto out = std::make_unique<HostOut>();
                    if (!openFileOut(name(), *out, folder, static_cast<uint32_t>(values.below(2)), nullptr,
                                     static_cast<uint32_t>(values.below(2))) &&
                        out->context)
                        outs.push_back(std::move(out));
                    break;
                }
                case 13:
                    if (void* it = item()) {
                        auto out = std::make_unique<HostOut>();
                        const uint32_t time = 0x5D580000u;
                        if (!P<KVDFile_OpenItemForWritingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_ITEM_FOR_WRITING)(
                                package, it, &out->context, &out->tablePtr, static_cast<uint32_t>(values.below(2)), &time, 0) &&
                            out->context)
                            outs.push_back(std::move(out));
                    }
                    break;
                case 14:
                    if (!ins.empty()) {
                        const size_t i = values.below(ins.size());
                        // Half of the streams are closed without this full read, so a close must
                        // also cope with data nobody took.
                        if (values.below(2)) ins[i]->readAll();
                        ins[i]->close();
                        ins.erase(ins.begin() + static_cast<long>(i));
                    }
                    break;
                case 15:
                    if (!outs.empty()) {
                        const size_t i = values.below(outs.size());
                        // From 0 to 4999 bytes, so an empty write occurs too. Half of the time the
                        // stream stays open, and later steps add more to it while other words
                        // change the package around it.
                        outs[i]->write(std::string(values.below(5000), 'x'));
                        if (values.below(2)) {
                            outs[i]->close();
                            outs.erase(outs.begin() + static_cast<long>(i));
                        }
                    }
                    break;
                case 16: {
                    host::KVDRecorder rec(236);
                    // Null in place of a name is drawn half of the time. Most drawn names are no
                    // document, so a failed read is an ordinary outcome and the result is dropped.
                    readDocument(rec, values.below(2) ? nullptr : name());
                    break;
                }
                case 17:
                    // These three only turn a name into something else and open nothing, so they
                    // share one case; each draws a name of its own.
                    P<KVDFile_MakeFolderPathProc>(s.pkg, ZENTROVA_KVDFILE_MAKE_FOLDER_PATH)(package, name(), folder);
                    P<KVDFile_PercentEncodeHrefProc>(s.pkg, ZENTROVA_KVDFILE_PERCENT_ENCODE_HREF)(package, name());
                    P<KVDFile_MakeScriptIdentifierProc>(s.pkg, ZENTROVA_KVDFILE_MAKE_SCRIPT_IDENTIFIER)(package, name());
                    break;
                case 18: {
                    const uint32_t settings = static_cast<uint32_t>(values.below(8));
                    auto in = std::make_unique<HostIn>();
                    if (!P<KVDFile_OpenSettingsForReadingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING)(
                            package, settings, &in->context, &in->tablePtr) &&
                        in->context)
                        ins.push_back(std::move(in));
                    // Opens the same settings number for writing while the reader opened just
                    // above, if there was one, is still open in ins.
                    auto out = std::make_unique<HostOut>();
                    if (!P<KVDFile_OpenSettingsForWritingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING)(
                            package, settings, &out->context, &out->tablePtr, 1, nullptr) &&
                        out->context)
                        outs.push_back(std::move(out));
                    break;
                }
                default: {
                    // All three callbacks are null, so the checks have to run with nobody to call
                    // back.
                    KVDFileCallbackProcs none{3, nullptr, nullptr, nullptr};
                    P<KVDFile_CheckReferencesProc>(s.pkg, ZENTROVA_KVDFILE_CHECK_REFERENCES)(
                        package, nullptr, values.below(2) ? nullptr : name(), &none);
                    P<KVDFile_CheckLibraryReferencesProc>(s.pkg, ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES)(package, nullptr,
                                                                                                          name(), &none);
                }
            }
        }
        // Writers and streams go first, because some streams were opened through item handles; the
        // handles are destroyed after them. The caller may close the package only when this is
        // done.
        for (void* w : writers) closeWriter(w);
        for (auto& in : ins) in->close();
        for (auto& out : outs) out->close();
        for (void* it : hostItems) Ops(it).destroy(it);
    }
};

TEST_F(PackageRandomCalls, OverAMemoryContainer) {
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        host::RandomArgs values(static_cast<uint64_t>(round));
        openOver();
        runSequence(values);
        // ASSERT ends the test at the first bad close, since the next round would otherwise open
        // over a package in an unknown state.
        ASSERT_EQ(closePackage(), kOk);
    }
}

TEST_F(PackageRandomCalls, OverZipFiles) {
    const std::string dir = host::TempDir() + "/package_random_calls";
    // Files left by an earlier run would be opened by the first rounds and change what they do, so
    // the folder starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        host::RandomArgs values(static_cast<uint64_t>(round));
        // Seven files taken up again and again: each round opens one as the last left it.
        const std::string file = dir + "/p" + std::to_string(round % 7) + ".kvd";
        const uint32_t modes[] = {ZENTROVA_OPEN_CREATE, ZENTROVA_OPEN_READ, ZENTROVA_OPEN_PREPARE};
        const uint32_t mode = modes[values.below(3)];
        auto open = [&](uint32_t m) {
            return P<Zentrova_OpenKVDFileProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE)(file.c_str(), m, &package, nullptr,
                                                                                      nullptr, nullptr);
        };
        // Opening may well fail, for instance when round 0 draws the read mode and p0.kvd does not
        // exist yet. Creating the file must then succeed, because the sequence needs an open
        // package.
        if (open(mode)) {
            package = nullptr;
            ASSERT_EQ(R(open(ZENTROVA_OPEN_CREATE)), kOk);
        }
        runSequence(values);
        if (values.below(3) == 0) {
            // Five targets against seven sources: a target is saved over again by different files,
            // and the pairing repeats only after 35 rounds. The save may be refused, so its result
            // is not checked, but the close after it must still succeed.
            const std::string target = dir + "/saved" + std::to_string(round % 5) + ".kvd";
            P<Zentrova_SaveKVDFileProc>(s.main, ZENTROVA_MAIN_SAVE_KVD_FILE)(package, target.c_str(), nullptr,
                                                                            values.below(2) ? nullptr : "LIBRARY/F/b.xml");
        }
        ASSERT_EQ(closePackage(), kOk);
    }
    // Runs after all rounds, on the last state of up to 12 files, p0 to p6 and saved0 to saved4.
    // testzip reads each entry and returns the first bad name or None, so the exit status is 0
    // only for a sound file; a file that is no zip raises an error and also ends with another
    // status.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string out;
        EXPECT_EQ(host::Run("python3 -c \"import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip() is not None)\" " +
                                entry.path().string() + " 2>&1",
                            &out),
                  0)
            << entry.path() << ": " << out;
    }
}

}  // namespace
