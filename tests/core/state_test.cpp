// Reader and writer states: initial values, the element stack and the digest fan-out to
// every open element.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/md5.h"
#include "core/namespaces.h"
#include "core/state/reader_state.h"
#include "core/state/writer_state.h"
#include "host/host.h"

namespace zent {
namespace {

// Reads exactly sixteen bytes, the length of an MD5 digest, and writes each as two lowercase
// digits with the high half first, so 0xD4 becomes "d4". The caller must pass at least that many
// readable bytes.
std::string Hex(const uint8_t* bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (int k = 0; k < 16; ++k) {
        s += digits[bytes[k] >> 4];
        s += digits[bytes[k] & 15];
    }
    return s;
}

// Hashes the whole input in one call, apart from the stream classes, so a digest gathered write by
// write can be held against it. The length is passed in because some expected inputs contain zero
// bytes.
std::string Md5Of(const void* data, size_t length) {
    uint8_t out[16];
    MD5Digest(data, length, out);
    return Hex(out);
}

// The digest an entry's stream holds so far, taken on a copy (the entry keeps going).
std::string DigestSoFar(const ElementStackEntry& entry) {
    // A finished stream drops whatever is written to it later, so calling finish() on the entry's
    // own stream would cut off an element that is still open.
    xqvs::MD5BinBufferedOutputStream copy = entry.digest;
    return Hex(copy.finish());
}

// The MD5 of no input at all. It differs from sixteen zero bytes, which is what lastDigest holds
// before the first pop and after each start.
const std::string kEmptyMd5 = "d41d8cd98f00b204e9800998ecf8427e";
// The MD5 of the bytes "abc". Tests reach it with one write or with "ab" followed by "c", since
// the digest does not depend on how the bytes are split.
const std::string kAbcMd5 = "900150983cd24fb0d6963f7d28e17f72";

TEST(StateTest, FreshStatesHoldTheirInitialValues) {
    ZentrovaKVDWriterData writer(true);
    EXPECT_EQ(writer.precision, 15u);
    EXPECT_EQ(writer.indentWidth, 2);
    EXPECT_EQ(writer.indentUnit, "  ");
    EXPECT_EQ(writer.newline, "\n");
    EXPECT_EQ(writer.tagClose, ">\n");
    EXPECT_EQ(writer.documentVersion, 0.0);
    EXPECT_EQ(writer.majorVersion, 1.0);
    EXPECT_EQ(writer.minorVersion, 0.0);
    EXPECT_EQ(writer.supportedMajorVersion, 2.0);
    EXPECT_EQ(writer.supportedMinorVersion, 4.0);
    // ASSERT rather than EXPECT: with an empty list the test must stop here, before the next line
    // indexes element 0.
    ASSERT_EQ(writer.namespaceURIs.size(), 1u);
    EXPECT_EQ(writer.namespaceURIs[0], std::string(kNamespaceHost) + "/fxg/2008");
    ASSERT_EQ(writer.namespacePrefixes.size(), 1u);
    EXPECT_EQ(writer.namespacePrefixes[0], "");
    EXPECT_TRUE(writer.elementStack.empty());
    EXPECT_EQ(Hex(writer.lastDigest), std::string(32, '0'));
    EXPECT_EQ(writer.error.severity, 0u);
    EXPECT_EQ(writer.lastPathCommand, 18u);
    EXPECT_EQ(writer.soundEnvelopePointCount, 8u);
    EXPECT_EQ(writer.templateEntry.id, -1);
    EXPECT_EQ(writer.templateEntry.marks[0], 1);
    EXPECT_EQ(writer.digestStream.mode, 0u);
    // With no owner the stream has no element stack to feed, so even in an active mode its writes
    // return 0. The two FXG states below differ in this.
    EXPECT_EQ(writer.digestStream.owner, nullptr);
    // The constructor argument decides this flag, as the next line shows with false.
    EXPECT_TRUE(writer.rootWritten);
    EXPECT_FALSE(ZentrovaKVDWriterData(false).rootWritten);

    ZentrovaTLFData& tlf = writer.tlf;
    EXPECT_EQ(tlf.flowStack.size(), 1u);
    EXPECT_EQ(tlf.paragraphStack.size(), 1u);
    ASSERT_EQ(tlf.leafStack.size(), 1u);
    EXPECT_STREQ(tlf.leafStack[0].fontFamily, "Arial");

    ZentrovaFXGWriterData fxgWriter;
    // The stream points back at the state that contains it. The cast makes both sides the same
    // base pointer type, so the comparison is of the address of one base object.
    EXPECT_EQ(fxgWriter.digestStream.owner, static_cast<ZentrovaUserData*>(&fxgWriter));
    EXPECT_FALSE(fxgWriter.digestStream.feedsTemplateDigest);
    EXPECT_EQ(fxgWriter.mangleCounter, 1u);

    ZentrovaFXGReaderData fxgReader;
    EXPECT_EQ(fxgReader.digestStream.owner, static_cast<ZentrovaUserData*>(&fxgReader));
    // Set for the reader and clear for the writer above; with it set, bytes written through the
    // reader's stream can also go to templateEntry's digest.
    EXPECT_TRUE(fxgReader.digestStream.feedsTemplateDigest);
    EXPECT_EQ(fxgReader.elementId, -1);
    EXPECT_EQ(fxgReader.tlfTagId, -1);

    ZentrovaKVDReaderData reader;
    EXPECT_EQ(reader.soundEnvelopePointCount, 8u);
    EXPECT_EQ(reader.diagnosticsFile, nullptr);
    // The name table is filled by construction alone; no set-up call comes before this lookup.
    EXPECT_EQ(reader.tlfNames.lookup("TextFlow"), 1u);
}

TEST(StateTest, DestroyingAWriterClosesAnOwnedHostStreamOnce) {
    // The sinks are declared outside the inner block so that they outlive both writers and their
    // counters can be read after the destructors have run.
    host::MemOutputSink owned, borrowed;
    {
        ZentrovaKVDWriterData a(true), b(true);
        // The last argument hands over ownership. Writer a must close its stream when destroyed,
        // while b, given false, must leave its stream open for whoever owns it.
        a.output.setCallbacks(owned.context(), owned.procs(), true);
        b.output.setCallbacks(borrowed.context(), borrowed.procs(), false);
    }
    EXPECT_EQ(owned.closes, 1);
    EXPECT_EQ(borrowed.closes, 0);
}

TEST(StateTest, ReaderFlushesAndClosesItsDiagnosticsFile) {
    const std::string path = host::TempDir() + "/state_diagnostics.txt";
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    {
        // The reader takes over the FILE, so the test has no fclose of its own; a second close of
        // the same FILE would be undefined behaviour.
        ZentrovaKVDReaderData reader(file);
        // The C library may keep this text in memory until a flush or close, so finding it in the
        // file after the block shows that the destructor pushed it out.
        std::fputs("noted", reader.diagnosticsFile);
    }
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "noted");
}

TEST(StateTest, PopKeepsTheDigestOfWhatTheElementReceived) {
    ZentrovaFXGWriterData state;
    // A fresh stream is in mode 0 and drops writes, so the mode must be set before "abc" is
    // written below. It stays set across starts and pops.
    state.digestStream.setMode(1);
    StartElementEntry(state, 23);
    PopElement(state);
    EXPECT_TRUE(state.elementStack.empty());
    EXPECT_EQ(Hex(state.lastDigest), kEmptyMd5);  // not sixteen zero bytes

    StartElementEntry(state, 23);
    EXPECT_EQ(Hex(state.lastDigest), std::string(32, '0'));  // a start clears it
    state.digestStream.writeString("abc");
    PopElement(state);
    EXPECT_EQ(Hex(state.lastDigest), kAbcMd5);

    PopElement(state);  // empty stack: nothing happens
    EXPECT_EQ(Hex(state.lastDigest), kAbcMd5);
}

// Whether the stream ran or not, a pop gives the digest of exactly what the element
// received, nested elements included.
TEST(StateTest, PopGivesTheDigestOfWhatReachedTheElementInEveryMode) {
    const std::string longText(150, 'x');  // more than the stream's 64-byte buffer
    // The inner and outer texts are equal in each case because both elements are already open when
    // the write runs. They are listed separately since each pop is checked on its own.
    struct Case {
        const char* what;
        uint32_t mode;
        std::function<void(ZentrovaBinBufferedOStream&)> write;
        std::string inner, outer;  // the bytes each element received
    } cases[] = {
        {"inactive, writes dropped", 0, [](auto& s) { s.writeString("abc"); }, "", ""},
        {"active, nothing written", 1, [](auto&) {}, "", ""},
        {"active, only a null text", 1, [](auto& s) { s.writeString(nullptr); }, "", ""},
        {"active", 1, [](auto& s) { s.writeString("abc"); }, "abc", "abc"},
        {"mode two, long text", 2, [&](auto& s) { s.writeString(longText.c_str()); }, longText, longText},
    };
    for (const Case& c : cases) {
        ZentrovaFXGWriterData state;
        state.digestStream.setMode(c.mode);
        StartElementEntry(state, 22);
        // Started last, so it is popped first: the first check below reads the digest of 23, the
        // second that of 22.
        StartElementEntry(state, 23);
        c.write(state.digestStream);
        PopElement(state);
        EXPECT_EQ(Hex(state.lastDigest), Md5Of(c.inner.data(), c.inner.size())) << c.what;
        PopElement(state);
        EXPECT_EQ(Hex(state.lastDigest), Md5Of(c.outer.data(), c.outer.size())) << c.what;
    }
}

TEST(StateTest, PeekCopiesWithoutDisturbingTheLiveEntry) {
    ZentrovaFXGWriterData state;
    state.digestStream.setMode(1);
    ElementStackEntry out;
    // Peeking at an empty stack reports false, and the caller's entry still has the id -1.
    EXPECT_FALSE(PeekElement(state, out));
    EXPECT_EQ(out.id, -1);

    StartElementEntry(state, 39, "foreign");
    state.digestStream.writeString("ab");
    ElementStackEntry first, second;
    ASSERT_TRUE(PeekElement(state, first));
    // Both copies are taken while the element holds "ab". One is finished at once and the other
    // after a further write, which tests independence in both directions.
    ASSERT_TRUE(PeekElement(state, second));
    EXPECT_EQ(first.id, 39);
    EXPECT_EQ(first.name, "foreign");
    EXPECT_EQ(0, std::memcmp(first.marks, second.marks, sizeof first.marks));
    EXPECT_EQ(Hex(first.digest.finish()), Md5Of("ab", 2));
    // Finishing the copy must leave the live stream running, or the "c" written next would be
    // lost.
    EXPECT_FALSE(state.elementStack.back().digest.finished());
    state.digestStream.writeString("c");
    // The "c" went to the live entry after this copy was made, so the copy still ends at "ab".
    EXPECT_EQ(Hex(second.digest.finish()), Md5Of("ab", 2));
    PopElement(state);
    EXPECT_EQ(Hex(state.lastDigest), kAbcMd5);

    // A copy of an entry whose stream has not started is fresh.
    ElementStackEntry fresh;
    ElementStackEntry copy = fresh;
    EXPECT_FALSE(copy.digest.started());
    EXPECT_EQ(Hex(copy.digest.finish()), kEmptyMd5);
}

TEST(StateTest, WritesReachEveryOpenElement) {
    ZentrovaFXGWriterData state;
    state.digestStream.setMode(1);
    StartElementEntry(state, 22);
    StartElementEntry(state, 23);
    StartElementEntry(state, 30);
    state.digestStream.writeString("abc");
    for (const ElementStackEntry& e : state.elementStack) EXPECT_EQ(DigestSoFar(e), kAbcMd5);

    // What is written after an element starts reaches it and everything around it only.
    StartElementEntry(state, 35);
    state.digestStream.writeString("d");
    // Index 0 is the outermost element and index 3 the newest. The outer one had "abc" before "d"
    // and so holds "abcd", while the one just started holds "d" alone.
    EXPECT_EQ(DigestSoFar(state.elementStack[0]), Md5Of("abcd", 4));
    EXPECT_EQ(DigestSoFar(state.elementStack[3]), Md5Of("d", 1));
}

// One write call and the exact bytes it must add to an open element's digest. Expected texts with
// zero bytes are built with an explicit length, because a plain literal would end at the first
// zero.
struct ByteCase {
    const char* what;
    std::function<void(ZentrovaBinBufferedOStream&)> write;
    std::string bytes;
};

TEST(StateTest, TypedWritesFeedTheirBytes) {
    // Numbers go in low byte first: 0.1 narrowed to a float is 0x3DCCCCCD, giving CD CC CC 3D. A
    // name is fed without a terminator, so "scaleX" with 2.0 makes six plus four, ten bytes.
    const ByteCase cases[] = {
        {"writeDouble 0.1 as a float", [](auto& s) { s.writeDouble(0.1); }, std::string("\xCD\xCC\xCC\x3D", 4)},
        {"writeNamedDouble", [](auto& s) { s.writeNamedDouble("scaleX", 2.0); },
         std::string("scaleX\x00\x00\x00\x40", 10)},
        {"writeNamedBool low byte", [](auto& s) { s.writeNamedBool("v", 0x100); }, std::string("v\x00", 2)},
        {"writeNamedByte", [](auto& s) { s.writeNamedByte("m", 7); }, std::string("m\x07", 2)},
        {"writeStringPair empty value", [](auto& s) { s.writeStringPair("name", ""); }, "name"},
        {"writeInt32", [](auto& s) { s.writeInt32(1); }, std::string("\x01\x00\x00\x00", 4)},
        {"writeTextNoWhiteSpace", [](auto& s) { s.writeTextNoWhiteSpace(" a b\tc\n", 7); }, "abc"},
        {"writeTextNoWhiteSpace blanks only", [](auto& s) { s.writeTextNoWhiteSpace(" \r\n\t ", 5); }, ""},
        {"writeTextNoWhiteSpace keeps high bytes", [](auto& s) { s.writeTextNoWhiteSpace("\xC3\xA9 x", 4); },
         "\xC3\xA9x"},
        {"writeString null", [](auto& s) { s.writeString(nullptr); }, ""},
    };
    for (const ByteCase& c : cases) {
        // A new state for each case, so that bytes of one case cannot run into the digest of the
        // next.
        ZentrovaFXGWriterData state;
        state.digestStream.setMode(2);
        StartElementEntry(state, 23);
        c.write(state.digestStream);
        EXPECT_EQ(DigestSoFar(state.elementStack[0]), Md5Of(c.bytes.data(), c.bytes.size())) << c.what;
    }
}

TEST(StateTest, AnInactiveOrOwnerlessStreamWritesNothing) {
    ZentrovaFXGWriterData state;
    StartElementEntry(state, 23);
    ZentrovaBinBufferedOStream& s = state.digestStream;
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(s.writeString("abc"), 0u);
    EXPECT_EQ(s.writeDouble(1.0), 0u);
    EXPECT_EQ(s.writeNamedFloat("a", 1.0f), 0u);
    EXPECT_EQ(s.writeTextNoWhiteSpace("abc", 3), 0u);
    EXPECT_EQ(DigestSoFar(state.elementStack[0]), kEmptyMd5);
    // An inactive stream has no digest to point to, so a caller must check for null before reading
    // bytes from the result.
    EXPECT_EQ(s.finish(), nullptr);
    EXPECT_EQ(s.getDigestSize(), 0u);

    ZentrovaKVDWriterData ownerless(true);
    // Turning the stream on is not enough: the mode is now active, but without an owner the write
    // below still reaches no element.
    ownerless.digestStream.setMode(1);
    StartElementEntry(ownerless, 257);
    EXPECT_EQ(ownerless.digestStream.writeString("abc"), 0u);
    EXPECT_EQ(DigestSoFar(ownerless.elementStack[0]), kEmptyMd5);
    EXPECT_TRUE(ownerless.digestStream.isModeTwo() == false);
}

TEST(StateTest, TemplateDigestTakesBytesOnlyOnceItHasAnId) {
    ZentrovaFXGReaderData reader;
    reader.digestStream.setMode(1);
    reader.digestStream.writeBytes("xy", 2);  // template id -1: bytes are not taken
    reader.digestStream.writeByte('a');       // typed writes are
    EXPECT_EQ(DigestSoFar(reader.templateEntry), Md5Of("a", 1));

    StartElementEntry(reader, 30);  // resets the template entry and gives it an id
    reader.digestStream.writeBytes("bc", 2);
    EXPECT_EQ(DigestSoFar(reader.templateEntry), Md5Of("bc", 2));
    EXPECT_EQ(DigestSoFar(reader.elementStack[0]), Md5Of("bc", 2));
}

TEST(StateTest, FinishedStreamsDropLaterWrites) {
    xqvs::MD5BinBufferedOutputStream s;
    s.writeString("abc");
    const std::string digest = Hex(s.finish());
    // The text has 49 characters, so the loop offers 4,900 bytes. A write that still got through
    // would change the digest compared below.
    for (int k = 0; k < 100; ++k) s.writeString("more bytes than the buffer holds, many times over");
    s.writeDouble(1.0);
    // Calling finish() again returns the same digest; it does not pad or hash a second time.
    EXPECT_EQ(Hex(s.finish()), digest);
    EXPECT_EQ(digest, kAbcMd5);
}

TEST(StateTest, NamespaceListsGrowAtTheEnd) {
    ZentrovaKVDReaderData reader;
    PushNamespaceURI(reader, "urn:a");
    RegisterNamespacePrefix(reader, "p");
    // The current URI is the one pushed last. URIs and prefixes are kept in separate lists, each
    // extended by its own call.
    EXPECT_EQ(CurrentNamespaceURI(reader), "urn:a");
    EXPECT_EQ(reader.namespacePrefixes.back(), "p");
    reader.resetHeaderInfo();
    EXPECT_TRUE(reader.headerVersion.empty());
    EXPECT_EQ(reader.headerBuildNumber, 0u);
}

}  // namespace
}  // namespace zent
