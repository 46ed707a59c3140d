// The package proxy (zent::CKVDFile) and the library object's operations over the main
// suite, driven as a client does; the seam counts or replaces suite words where a case needs
// a failure the library does not give on its own.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <tuple>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "client_kit.h"
#include "failing_allocation.h"
#include "host/host.h"

namespace binding_test {
namespace {

using zent::binding::SuiteClass;

using PackageTest = BindingTest;

// An empty package (no path, mode 0), as the library makes one.
zent::CKVDFile* EmptyPackage() {
    zent::CKVDFile* file = nullptr;
    // The checks are EXPECT rather than ASSERT because the helper returns a pointer, and gtest's
    // ASSERT macros compile only in functions that return void. A failed open is therefore
    // reported here while the caller still receives whatever the pointer holds.
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(nullptr, ZENTROVA_OPEN_READ, file, nullptr, nullptr, nullptr)), "null");
    EXPECT_NE(file, nullptr);
    return file;
}

// Opens the sample archive for reading. The tests compare what they read from it with the files
// under ZENTROVA_SAMPLE_DIR, so the archive and that directory must hold the same bytes.
zent::CKVDFile* OpenSample() {
    zent::CKVDFile* file = nullptr;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(ZENTROVA_SAMPLE_KVD, ZENTROVA_OPEN_READ, file, nullptr, nullptr, nullptr)),
              "null");
    EXPECT_NE(file, nullptr);
    return file;
}

// A new package in mode 3 (closing saves) over an empty archive of its own.
zent::CKVDFile* NewPackage(const std::string& name) {
    // Each caller passes a name of its own, so packages of different tests do not share a working
    // archive. Callers that want a result on disk pass a second path when they close.
    const std::string work = EmptyArchive(name);
    zent::CKVDFile* file = nullptr;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(work.c_str(), ZENTROVA_OPEN_PREPARE, file, nullptr, nullptr, nullptr)),
              "null");
    EXPECT_NE(file, nullptr);
    return file;
}

// Takes the caller's pointer by reference because closing also clears it. A test that goes on
// using its variable afterwards sees null, not a stale proxy.
void Close(zent::CKVDFile*& file) {
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "null");
    EXPECT_EQ(file, nullptr);
}

// ---- Read-only refusals -----------------------------------------------------------------

// A word that must not be reached; its signature does not matter since it is never called
// while the refusal holds, and a call is counted before anything else.
int gUnexpectedCalls = 0;
ZentrovaError* Unexpected() {
    // The count is global because a plain function has to stand in the suite table, where nothing
    // could be captured.
    ++gUnexpectedCalls;
    return LibraryRecord();
}

TEST_F(PackageTest, WriteOperationsOnAReadOnlyPackageAreRefusedWithoutACall) {
    UseFakeLibrary();
    // All seven write words are replaced before the package is opened, so a refusal that came from
    // the library instead of the proxy would show up in the counter.
    for (int k : {ZENTROVA_KVDFILE_ADD_LIBRARY_FOLDER, ZENTROVA_KVDFILE_DELETE_LIBRARY_FOLDER,
                  ZENTROVA_KVDFILE_RENAME_LIBRARY_FOLDER, ZENTROVA_KVDFILE_COPY_LIBRARY_FOLDER,
                  ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING, ZENTROVA_KVDFILE_OPEN_ITEM_FOR_WRITING,
                  ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING})
        FakeLibrary::patch(ZENTROVA_SUITE_PACKAGE, k, &Unexpected);
    gUnexpectedCalls = 0;
    // This package is opened with ZENTROVA_OPEN_READ, and that mode alone is what the refusals
    // below rest on. Most arguments are null or placeholders, since they should not be looked at.
    zent::CKVDFile* file = EmptyPackage();
    zent::IZTItem* item = nullptr;
    xqvs::IQVSOutputStream* out = nullptr;
    const uint32_t time = 0;
    // The lambdas capture by reference, so a write to item or out by any of them is seen by the
    // null checks after the loop.
    const std::vector<std::pair<const char*, std::function<xqvs::QVSError*()>>> refused = {
        {"addLibraryFolder", [&] { return file->addLibraryFolder("f", item, 0); }},
        {"deleteLibraryFolder", [&] { return file->deleteLibraryFolder(nullptr); }},
        {"renameLibraryFolder", [&] { return file->renameLibraryFolder(nullptr, "g", 0); }},
        {"copyLibraryFolder", [&] { return file->copyLibraryFolder(nullptr, "g", item, true, 0); }},
        {"openFileForWriting", [&] { return file->openFileForWriting("x", out, nullptr, true, 1, 1, &time, false); }},
        {"openItemForWriting", [&] { return file->openItemForWriting(nullptr, out, 1, nullptr, false); }},
        {"openSettingsForWriting", [&] { return file->openSettingsForWriting(0, out, 1, nullptr); }},
    };
    for (const auto& [name, op] : refused) {
        xqvs::QVSError* r = op();
        EXPECT_EQ(Triple(r), "4/10/3") << name;
        // The operation runs a second time here, so the seven entries make fourteen attempts
        // before the counter is read. Comparing pointers shows that the same record is handed out
        // again, not an equal copy.
        EXPECT_EQ(r, op()) << name << ": the proxy's one record";
    }
    EXPECT_EQ(gUnexpectedCalls, 0);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(out, nullptr);
    Close(file);
}

// ---- Streams ----------------------------------------------------------------------------

TEST_F(PackageTest, StreamsReadEntriesAndSettingsAndCloseWhenDeleted) {
    // Installed before the package is opened, so that both opens of data.bin below go through the
    // counting word.
    Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING, KVDFile_OpenFileForReadingProc>::Install();
    zent::CKVDFile* file = OpenSample();
    xqvs::IQVSInputStream* in = nullptr;
    ASSERT_EQ(Triple(file->openFileForReading("data.bin", in, ZENTROVA_FOLDER_BIN)), "null");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(ReadAll(*in), ReadFile(ZENTROVA_SAMPLE_DIR "/bin/data.bin"));
    delete in;
    // Deleting the object closed the package's stream: the same entry opens again.
    in = nullptr;
    ASSERT_EQ(Triple(file->openFileForReading("data.bin", in, ZENTROVA_FOLDER_BIN)), "null");
    delete in;
    // The extra parentheses keep the commas of the template argument list from splitting the
    // macro's arguments. The count is read at this point because the missing entry further down
    // calls the same operation once more.
    EXPECT_EQ((Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING,
                       KVDFile_OpenFileForReadingProc>::calls),
              2);

    ASSERT_EQ(Triple(file->openSettingsForReading(ZENTROVA_SETTINGS_METADATA, in)), "null");
    EXPECT_EQ(ReadAll(*in), ReadFile(ZENTROVA_SAMPLE_DIR "/META-INF/metadata.xml"));
    delete in;

    zent::IZTItem* item = nullptr;
    ASSERT_EQ(Triple(file->findItem("swatch.png", item, ZENTROVA_FOLDER_LIBRARY)), "null");
    ASSERT_NE(item, nullptr);
    // The lookup was given only the file name and the folder constant; the path that comes back
    // carries the folder as well.
    EXPECT_STREQ(item->getPath(), "LIBRARY/swatch.png");
    in = nullptr;
    ASSERT_EQ(Triple(file->openItemForReading(item, in)), "null");
    EXPECT_EQ(ReadAll(*in), ReadFile(ZENTROVA_SAMPLE_DIR "/LIBRARY/swatch.png"));
    delete in;

    // A missing entry is the library's record, and no stream object.
    in = nullptr;
    // The pointer was set to null just before, so finding it null afterwards shows that the failed
    // open stored nothing in it.
    EXPECT_NE(file->openFileForReading("none.bin", in, ZENTROVA_FOLDER_BIN), nullptr);
    EXPECT_EQ(in, nullptr);
    Close(file);
}

TEST_F(PackageTest, StreamObjectsCallWhatTheTableHoldsAndCloseThroughWordOne) {
    host::MemInputStream source("abcdef");
    {
        zent::ZKVDClientInputStream in(source.context(), source.procs());
        char buffer[4];
        EXPECT_EQ(in.read(buffer, 4), 4u);
        EXPECT_EQ(std::string(buffer, 4), "abcd");
    }
    // Read after the inner block ends: nothing in the block closes the stream explicitly, so this
    // one close comes from the destructor.
    EXPECT_EQ(source.closes, 1);
    // A table announcing two procedures: close and read are called, the rest answer 0.
    const ZentrovaInputStreamProcs two = source.tableWithCount(2);
    // Rewinds the source, since the first reader left it after "abcd". The next read asks for
    // eight bytes and gets the whole six.
    source.pos = 0;
    {
        // The stream is given the address of the shortened table. It is declared outside the block
        // so that it is still alive when the destructor looks up the close procedure.
        zent::ZKVDClientInputStream in(source.context(), &two);
        char buffer[8];
        EXPECT_EQ(in.read(buffer, 8), 6u);
        // Six bytes have just been read, so a real position would not be 0. The zero shows that
        // the procedure was not called, because it lies beyond the announced count of two.
        EXPECT_EQ(in.getPosition(), 0u);
        EXPECT_EQ(in.notify(), 0u);
    }
    EXPECT_EQ(source.closes, 2);
    // A close that throws does not leave the destructor.
    source.throwOnClose = true;
    { zent::ZKVDClientInputStream in(source.context(), source.procs()); }

    // The output side follows the same pattern: the sink keeps the bytes written and counts
    // closes, and the block's end triggers the destructor.
    host::MemOutputSink sink;
    {
        zent::ZKVDClientOutputStream out(sink.context(), sink.procs());
        EXPECT_EQ(out.write("xyz", 3), 3u);
        EXPECT_EQ(out.flush(), 0u);
    }
    EXPECT_EQ(sink.data, "xyz");
    EXPECT_EQ(sink.closes, 1);
    // A count of zero hides even the close procedure, so neither the write nor the destructor may
    // reach the sink.
    const ZentrovaOutputStreamProcs none = sink.tableWithCount(0);
    {
        zent::ZKVDClientOutputStream out(sink.context(), &none);
        EXPECT_EQ(out.write("q", 1), 0u);
    }
    EXPECT_EQ(sink.closes, 1) << "no procedure 1, no close";
}

// Allocation fails from the moment the package filled the stream table until the stream's
// close runs: what fails is the binding's stream object, not the library's stream.
std::optional<FailingAllocations> gArmed;
// Holds the close procedure that the library put in the table until the replacement calls it.
// There is one slot for all streams, so only one armed stream may be open at a time.
ZentrovaStreamCloseProc gRealClose = nullptr;
int gClosesAfterFailure = 0;
uint32_t DisarmThenClose(void* context) {
    // Disarming comes first, so that the library's own close runs with allocation working again.
    // Resetting an empty optional does nothing, which makes the later resets in the test harmless.
    gArmed.reset();
    ++gClosesAfterFailure;
    return gRealClose(context);
}
// Only declared: the specialization below takes the procedure type apart, so that its replacement
// has exactly the parameter types of the word it stands for. Any other kind of type fails to
// compile.
template <int32_t K, class Proc>
struct ArmAfter;
template <int32_t K, class... A>
struct ArmAfter<K, ZentrovaError* (*)(A...)> {
    // Each word and signature gets its own pointer, so the reading and the writing procedure can
    // be wrapped at the same time.
    static inline ZentrovaError* (*real)(A...) = nullptr;
    static ZentrovaError* Call(A... a) {
        // The real open runs before anything fails, so the library's stream exists and has to be
        // closed by someone.
        ZentrovaError* r = real(a...);
        // Index 3 counts from zero and is the fourth argument, the address where the library
        // stored its table pointer. One dereference gives the table itself, which is then changed
        // in place.
        auto* table = *std::get<3>(std::forward_as_tuple(a...));  // (package, name, context, table, ...)
        gRealClose = table->close;
        table->close = &DisarmThenClose;
        // Arming is the last step before returning, so the next allocation to fail is one made by
        // the caller, the binding.
        gArmed.emplace();
        return r;
    }
    static void Install() {
        const uint64_t* suite = nullptr;
        Zentrova_GetAPI(ZENTROVA_SUITE_PACKAGE, &suite);
        real = reinterpret_cast<ZentrovaError* (*)(A...)>(suite[K]);
        zent::binding::CurrentEntryPoints().getAPI = &FakeLibrary::GetAPI;
        FakeLibrary::patch(ZENTROVA_SUITE_PACKAGE, K, &Call);
    }
};

// Runs the same failure for writing and then for reading on one package, with a successful open
// after each to show that the package is still usable.
TEST_F(PackageTest, AStreamObjectThatCannotBeMadeClosesTheStream) {
    const std::string target = host::TempDir() + "/binding-failing-stream.kvd";
    // Removes what an earlier run may have left, so that the archive can only come from the close
    // at the end.
    std::remove(target.c_str());
    ArmAfter<ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING, KVDFile_OpenFileForWritingProc>::Install();
    ArmAfter<ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING, KVDFile_OpenFileForReadingProc>::Install();
    zent::CKVDFile* file = NewPackage("binding-failing-stream");
    ASSERT_NE(file, nullptr);
    gClosesAfterFailure = 0;
    xqvs::IQVSOutputStream* out = nullptr;
    // The path here is: the wrapped word opens the stream and arms the failure, the proxy cannot
    // allocate its object, and it closes the stream through DisarmThenClose. The record differs
    // from the one for reading, which is 3/9/0.
    EXPECT_EQ(Triple(file->openFileForWriting("a.bin", out, nullptr, true, 0, ZENTROVA_FOLDER_BIN, nullptr, false)),
              "2/10/0");
    // Needed for the case where the close was not reached: allocation would otherwise keep failing
    // for the rest of the test.
    gArmed.reset();
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(gClosesAfterFailure, 1);
    // Made again with memory to spare, the stream works (the patched word keeps failing the
    // allocation, so the proxy's object is made by hand over the same kind of table).
    FakeLibrary::clear();
    zent::binding::ResetSuiteCopies();
    zent::binding::ResetEntryPoints();
    // A second proxy over the same handle and mode. The original pointer stays the one that closes
    // the package at the end.
    zent::CKVDFile again(file->handle, file->openMode);
    ASSERT_EQ(Triple(again.openFileForWriting("a.bin", out, nullptr, true, 0, ZENTROVA_FOLDER_BIN, nullptr, false)),
              "null");
    EXPECT_EQ(out->write("data", 4), 4u);
    // Deleting the stream closes it, which completes the entry that the reading half opens next.
    delete out;

    UseFakeLibrary();
    ArmAfter<ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING, KVDFile_OpenFileForReadingProc>::Install();
    // Drops the copy holding the unpatched words, so that the reader made below loads the table
    // with the arming word in it.
    zent::binding::ResetSuiteCopies();
    zent::CKVDFile reader(file->handle, file->openMode);
    xqvs::IQVSInputStream* in = nullptr;
    EXPECT_EQ(Triple(reader.openFileForReading("a.bin", in, ZENTROVA_FOLDER_BIN)), "3/9/0");
    gArmed.reset();
    EXPECT_EQ(in, nullptr);
    // The counter is not reset between the halves: one close from the failed write and one from
    // the failed read make two.
    EXPECT_EQ(gClosesAfterFailure, 2);
    FakeLibrary::clear();
    zent::binding::ResetSuiteCopies();
    zent::binding::ResetEntryPoints();
    zent::CKVDFile plain(file->handle, file->openMode);
    ASSERT_EQ(Triple(plain.openFileForReading("a.bin", in, ZENTROVA_FOLDER_BIN)), "null");
    // Reads back the four bytes written through the second proxy, which shows that neither failed
    // open damaged the entry.
    EXPECT_EQ(ReadAll(*in), "data");
    delete in;
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
}

TEST_F(PackageTest, AnEntryWrittenWithAPackedTimeIsInTheSavedArchive) {
    const std::string target = host::TempDir() + "/binding-dated.kvd";
    std::remove(target.c_str());
    zent::CKVDFile* file = NewPackage("binding-dated");
    ASSERT_NE(file, nullptr);
    uint32_t time = 0;
    // Packed by the MS-DOS layout, the date is 44 years after 1980, month 5, day 17, or 0x58B1,
    // and the time is 13, 45 and 30/2 = 15, or 0x6DAF. The seconds are even because the format
    // keeps only steps of two, so 30 comes back unchanged.
    ASSERT_EQ(zent::PackDosDateTime(time, 2024, 5, 17, 13, 45, 30), 0);
    xqvs::IQVSOutputStream* out = nullptr;
    // A non-null pointer for the argument that the other writing tests leave null; the open must
    // succeed with it too.
    int notLookedAt = 0;
    ASSERT_EQ(Triple(file->openFileForWriting("data.bin", out, &notLookedAt, true, 1, ZENTROVA_FOLDER_BIN, &time, true)),
              "null");
    const std::string bytes = "zentrova binding bytes\n";
    EXPECT_EQ(out->write(bytes.data(), bytes.size()), bytes.size());
    // This test gives the stream up through release instead of delete, and does so before the
    // package is closed and saved.
    out->release();
    ASSERT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
    EXPECT_EQ(file, nullptr);

    std::string listing;
    // The saved file is checked by outside tools, not by the library that wrote it, so unzip,
    // python3 and zipinfo must be available where the test runs.
    EXPECT_EQ(host::Run("unzip -tq '" + target + "'"), 0);
    // The script exits with an error if testzip finds a bad entry. Printing with an empty end
    // keeps Python from adding a newline, so the output can equal the written bytes, which already
    // end in one.
    EXPECT_EQ(host::Run("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; "
                        "print(z.read('bin/data.bin').decode(), end='')\" '" + target + "'",
                        &listing),
              0);
    EXPECT_EQ(listing, bytes);
    std::string info;
    EXPECT_EQ(host::Run("zipinfo -T '" + target + "' bin/data.bin", &info), 0);
    // With -T zipinfo prints the time as a sortable decimal number, so the packed value can be
    // matched as plain text.
    EXPECT_NE(info.find("20240517.134530"), std::string::npos) << info;
}

// ---- Trees and reference checks -----------------------------------------------------------

TEST_F(PackageTest, TheSettingsTreeIsReadAndReleasedOnce) {
    Counted<ZENTROVA_SUITE_XML_TREE, ZENTROVA_XML_TREE_DESTROY, ZTXmlTree_DestroyProc>::Install();
    zent::CKVDFile* file = OpenSample();
    zent::CZTXmlTree* tree = nullptr;
    ASSERT_EQ(Triple(file->readSettingsTree(ZENTROVA_SETTINGS_METADATA, tree)), "null");
    ASSERT_NE(tree, nullptr);
    uint32_t count = 0;
    EXPECT_EQ(Triple(tree->getElementCount(count)), "null");
    EXPECT_GT(count, 0u);
    const char* name = nullptr;
    const char* value = nullptr;
    uint32_t number = 0;
    zent::XmlAttributeMap attributes;
    EXPECT_EQ(Triple(tree->getElement(0, name, value, number, attributes)), "null");
    ASSERT_NE(name, nullptr);
    // Checks the name against the unpacked sample instead of a fixed string, so the sample's root
    // element may change without breaking the test.
    EXPECT_NE(ReadFile(ZENTROVA_SAMPLE_DIR "/META-INF/metadata.xml").find(name), std::string::npos);
    // Numbers start at 1 while indexes start at 0, so the element at index 0 has number 1.
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(Triple(ClientBinding_DestroyObject(&tree)), "null");
    EXPECT_EQ(tree, nullptr);
    // The first call set the pointer to null, so this one has nothing to destroy and must still
    // succeed. The counter below then stays at one.
    EXPECT_EQ(Triple(ClientBinding_DestroyObject(&tree)), "null");
    EXPECT_EQ((Counted<ZENTROVA_SUITE_XML_TREE, ZENTROVA_XML_TREE_DESTROY, ZTXmlTree_DestroyProc>::calls), 1);
    Close(file);
}

// A callback that gives one fixed answer to every report and keeps a log of the reports, so runs
// with different answers can be compared.
class Callback : public zent::IKVDFileCallback {
public:
    enum class Answer { kTrue, kFalse, kThrow };
    explicit Callback(Answer a) : answer(a) {}
    bool referenceFound(uint32_t, int64_t, int64_t, const char* v) override { return note("found", v); }
    bool referenceMissing(uint32_t, int64_t, int64_t, const char* v) override { return note("missing", v); }
    bool externalReference(uint32_t, int64_t, int64_t, const char* v) override { return note("external", v); }
    bool note(const char* kind, const char* value) {
        // The entry is logged before the answer is given, so a callback that throws still leaves a
        // trace. A null value is logged as an empty string, because building a std::string from
        // null is undefined.
        calls.push_back(std::string(kind) + " " + (value ? value : ""));
        if (answer == Answer::kThrow) throw std::runtime_error("callback");
        return answer == Answer::kTrue;
    }
    Answer answer;
    std::vector<std::string> calls;
};

TEST_F(PackageTest, ReferenceChecksReportThroughTheCallbackWhateverItAnswers) {
    // The adapter's answers: 0 for true, 7 for false, 5 for a throw.
    const struct {
        Callback::Answer answer;
        uint32_t status;
    } answers[] = {{Callback::Answer::kTrue, 0}, {Callback::Answer::kFalse, 7}, {Callback::Answer::kThrow, 5}};
    for (const auto& a : answers) {
        Callback cb(a.answer);
        EXPECT_EQ(zent::KVDFileCallbackAdapter.count, 3u);
        // The adapter's procedures are called directly first, where the status of each single
        // answer can be seen. A throw has to become a status here, because it must not pass
        // through the library's C interface.
        EXPECT_EQ(zent::KVDFileCallbackAdapter.found(&cb, 1, 2, 3, "v"), a.status);
        EXPECT_EQ(zent::KVDFileCallbackAdapter.missing(&cb, 1, 2, 3, "v"), a.status);
        EXPECT_EQ(zent::KVDFileCallbackAdapter.external(&cb, 1, 2, 3, "v"), a.status);
        EXPECT_EQ(cb.calls, (std::vector<std::string>{"found v", "missing v", "external v"}));
    }

    zent::CKVDFile* file = OpenSample();
    std::vector<std::string> seen;
    for (const auto& a : answers) {
        Callback cb(a.answer);
        EXPECT_EQ(Triple(file->checkReferences(&cb, "DOMDocument.xml")), "null");
        EXPECT_FALSE(cb.calls.empty());
        // The check goes on whatever the callback answers: every answer sees the same calls.
        if (seen.empty()) seen = cb.calls;
        // The first pass fills the expected list and so compares it with itself; the second and
        // third passes, answering false and throwing, are the ones that test something.
        EXPECT_EQ(cb.calls, seen);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"external swatch.png", "external Symbol 1.xml", "external Spinner.xml"}));
    // No callback object: refused, not a call on null inside the reader.
    EXPECT_EQ(Triple(file->checkReferences(nullptr, "")), "4/4/3");
    EXPECT_EQ(Triple(file->checkLibraryReferences(nullptr, "Symbol 1.xml")), "4/4/3");
    Close(file);
}

// ---- MS-DOS date-time -------------------------------------------------------------------

TEST(DosDateTime, OutOfRangeValuesAreRefusedAndLeaveTheOutValueAlone) {
    const struct {
        // Each row breaks exactly one field. The years are bounded by the seven bits the format
        // gives them: 1980 + 127 = 2107, so 1979 and 2108 are the nearest values outside.
        uint16_t y, mo, d, h, mi, s;
    } refused[] = {
        {1979, 1, 1, 0, 0, 0}, {2108, 1, 1, 0, 0, 0}, {2000, 0, 1, 0, 0, 0},  {2000, 13, 1, 0, 0, 0},
        {2000, 1, 0, 0, 0, 0}, {2000, 1, 32, 0, 0, 0}, {2000, 1, 1, 24, 0, 0}, {2000, 1, 1, 0, 60, 0},
        {2000, 1, 1, 0, 0, 60},
    };
    for (const auto& c : refused) {
        // A value that no successful call would be expected to leave, so any write by a refused
        // call shows.
        uint32_t out = 0xDEADBEEF;
        EXPECT_EQ(zent::PackDosDateTime(out, c.y, c.mo, c.d, c.h, c.mi, c.s), -1)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
        EXPECT_EQ(out, 0xDEADBEEFu);
    }
    uint32_t time = 0;
    ASSERT_EQ(zent::PackDosDateTime(time, 2107, 12, 31, 23, 59, 59), 0);
    // The low five bits hold the seconds halved: 59 / 2 gives 29, and unpacking doubles it to 58,
    // one second less than was packed.
    EXPECT_EQ(time & 0x1Fu, 29u);
    uint16_t y = 1, mo = 1, d = 1, h = 1, mi = 1, s = 1;
    ASSERT_EQ(zent::UnpackDosDateTime(time, y, mo, d, h, mi, s), 0);
    EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s}), std::vector<int>({2107, 12, 31, 23, 59, 58}));
    ASSERT_EQ(zent::PackDosDateTime(time, 1980, 1, 1, 0, 0, 0), 0);
    // The earliest date: year offset 0, month 1 shifted by five bits is 0x20, and day 1 makes 0x21
    // in the upper half. Midnight leaves the lower half zero.
    EXPECT_EQ(time, 0x00210000u);

    // Invalid words: month 0 (the word 0), month 13, day 0, hour 24, minute 60, second 60.
    for (uint32_t word : {0u, 0x01A10000u, 0x00200000u, 0x0021C000u, 0x00210780u, 0x0021001Eu}) {
        // Presets all six fields to 7 so that a partial write is noticed. Among the words, 0x01A1
        // in the upper half is month 13 and day 1, 0xC000 in the lower half is 24 << 11, 0x0780 is
        // 60 << 5, and 0x1E is 30, which doubles to 60 seconds.
        y = mo = d = h = mi = s = 7;
        EXPECT_EQ(zent::UnpackDosDateTime(word, y, mo, d, h, mi, s), -1) << std::hex << word;
        EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s}), std::vector<int>(6, 7));
    }
}

}  // namespace
}  // namespace binding_test
