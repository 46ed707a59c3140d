// Writers through the package proxy and the library object, end to end as a C++ client: the
// writer proxies are handler objects, so a read into one is a copy. Copies are compared with
// the library's own (kvdcopy, and the FXG copy through the C tables); archives with Python's
// zipfile and Info-ZIP.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client_kit.h"
#include "core/namespaces.h"
#include "core/vocab/vocab.h"
#include "host/host.h"

namespace binding_test {
namespace {

// Returns null when the open fails. The failure is recorded without stopping the test, since a
// fatal assertion cannot be used in a function that returns a value, so callers must check the
// pointer. The caller owns the package and ends it with ClientBinding_CloseKVDFile.
zent::CKVDFile* Open(const std::string& path, uint32_t mode) {
    zent::CKVDFile* file = nullptr;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(path.c_str(), mode, file, nullptr, nullptr, nullptr)), "null") << path;
    return file;
}

// Python's zipfile and unzip -t accept the archive, and the two archives hold the same files
// with the same bytes.
void ExpectSameFiles(const std::string& a, const std::string& b) {
    // The integrity checks, here and in the script, are made on the second archive, so the one
    // under test goes there and the reference comes first.
    EXPECT_EQ(host::Run("unzip -tq '" + b + "' >/dev/null"), 0) << b;
    std::string out;
    // The script drops directory entries, which one archive may list and the other not, and
    // compares sorted names before bytes. Paths are set in single quotes, so they must not contain
    // one. Standard error is joined to the output, which puts a Python traceback into the failure
    // message.
    const int status = host::Run(
        "python3 -c \"import zipfile,sys\n"
        "a, b = (zipfile.ZipFile(p) for p in sys.argv[1:3])\n"
        "assert b.testzip() is None\n"
        "files = lambda z: sorted(n for n in z.namelist() if not n.endswith('/'))\n"
        "assert files(a) == files(b), (files(a), files(b))\n"
        "bad = [n for n in files(a) if a.read(n) != b.read(n)]\n"
        "print(' '.join(bad) if bad else 'same', end='')\" '" +
            a + "' '" + b + "' 2>&1",
        &out);
    // Both checks are needed. A damaged archive or a different list of names fails an assertion
    // and changes the exit status, while differing bytes leave the status at 0 and print the names
    // of those files in place of "same".
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "same");
}

using WritersTest = BindingTest;

// ---- The sample, copied object to object -----------------------------------------------

struct Copier {
    // Both packages are borrowed: CopySample opens them and closes them after the last copy.
    zent::CKVDFile* in;
    zent::CKVDFile* out;
    int32_t version = 0;  // the document's kvdVersion as the writers take it ("2.2": 22)
    // Chooses for every part whether a writer pair or a single document writer is opened, and with
    // it which read is used.
    bool withTLF = false;

    // Copies one XML part by reading it from the input straight into a writer on the output, which
    // works because a writer proxy is itself a handler. A null name stands for the main document.
    // A fatal assertion in here leaves just this method, and CopySample goes on with the next
    // part.
    void part(const char* name) {
        zent::ZKVDWriterHandler* writer = nullptr;
        zent::ZTLFWriterHandler* tlf = nullptr;
        if (withTLF)
            ASSERT_EQ(Triple(out->openDocumentWriterWithTLF(writer, tlf, true, name, 1)), "null");
        else
            ASSERT_EQ(Triple(out->openDocumentWriter(writer, true, name, 1)), "null");
        ASSERT_NE(writer, nullptr);
        // Only a named part is told the version, and only once takeVersion has found one. The main
        // document is copied while version is still 0.
        if (name && version) {
            // The property is passed by address, so version must be exactly an int32_t.
            EXPECT_EQ(Triple(writer->setExportProperty(ZENTROVA_NS("/zentrova/export/property/set_kvdversion"), &version)),
                      "null");
        }
        if (withTLF)
            EXPECT_EQ(Triple(in->readDocumentWithTLF(writer, tlf, name)), "null") << (name ? name : "document");
        else
            EXPECT_EQ(Triple(in->readDocument(writer, name)), "null") << (name ? name : "document");
        // A close takes the address of the pointer and sets it to null, so a closed proxy cannot
        // be used again through this variable.
        EXPECT_EQ(Triple(out->closeDocumentWriter(&writer)), "null");
        EXPECT_EQ(writer, nullptr);
        // Without TLF the pointer is still null here, and closing a null proxy answers null, so
        // one closing sequence serves both ways of copying.
        EXPECT_EQ(Triple(out->closeTLFWriter(&tlf)), "null");
        EXPECT_EQ(tlf, nullptr);
    }
    // Copies a file byte for byte without parsing it. CopySample uses it for everything that is
    // not an XML part of the library folder.
    void raw(uint32_t folder, const char* name) {
        xqvs::IQVSInputStream* from = nullptr;
        xqvs::IQVSOutputStream* to = nullptr;
        ASSERT_EQ(Triple(in->openFileForReading(name, from, folder)), "null") << name;
        ASSERT_EQ(Triple(out->openFileForWriting(name, to, nullptr, true, 1, folder, nullptr, false)), "null") << name;
        const std::string bytes = ReadAll(*from);
        // The whole file is held in memory, and write must report the full byte count; a shorter
        // count would mean a cut file.
        EXPECT_EQ(to->write(bytes.data(), bytes.size()), bytes.size());
        delete from;
        delete to;
    }
    void settings(uint32_t index) {
        xqvs::IQVSInputStream* from = nullptr;
        xqvs::IQVSOutputStream* to = nullptr;
        // An error at the open is taken to mean that the sample lacks this settings file, and is
        // not a test failure.
        if (in->openSettingsForReading(index, from) != nullptr) return;
        const std::string bytes = ReadAll(*from);
        delete from;
        // Writing an empty entry would add a file to the copy that the reference does not have,
        // and the comparison of names would fail.
        if (bytes.empty()) return;  // the sample has no such file
        ASSERT_EQ(Triple(out->openSettingsForWriting(index, to, 1, nullptr)), "null");
        EXPECT_EQ(to->write(bytes.data(), bytes.size()), bytes.size());
        delete to;
    }
    // Turns the text of the header into the number the writers take: "2.2" scans as 2 and 2, and 2
    // * 10 + 2 gives 22. If an assertion stops it early, version stays 0 and the parts are written
    // without the property.
    void takeVersion() {
        zent::CKVDDocumentHeader header;
        ASSERT_EQ(Triple(in->readDocumentHeader(header, nullptr)), "null");
        ASSERT_NE(header.kvdVersion, nullptr);
        unsigned major = 0, minor = 0;
        ASSERT_EQ(std::sscanf(header.kvdVersion, "%u.%u", &major, &minor), 2);
        version = static_cast<int32_t>(major * 10 + minor);
    }
    // Every file under a folder, through the package's items.
    std::vector<std::string> files(uint32_t folder) {
        std::vector<std::string> names;
        zent::IZTItem* item = nullptr;
        while (in->getNextItem(item, item, folder) == nullptr && item) {
            names.push_back(item->getPath());
            delete item;
        }
        return names;
    }
};

// Rebuilds the sample in a new package: the main document first, then the files of the five
// folders, then the settings. The target is saved by the close at the end, so callers can read the
// archive once this returns.
void CopySample(const std::string& target, bool withTLF) {
    zent::CKVDFile* in = Open(ZENTROVA_SAMPLE_KVD, ZENTROVA_OPEN_READ);
    // Removes what an earlier run may have left, so the result cannot come from an old file.
    std::remove(target.c_str());
    zent::CKVDFile* out = Open(target, ZENTROVA_OPEN_CREATE);
    ASSERT_TRUE(in && out);
    Copier copier{in, out};
    copier.withTLF = withTLF;
    copier.part(nullptr);
    // Has to come before the folders are walked, because the library parts below are written with
    // the version it finds.
    copier.takeVersion();
    // The position in this array is the folder number given to the package, and the text is the
    // prefix that folder's item paths carry. The order therefore has to match the numbering of the
    // folder constants.
    const char* const folders[] = {"LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/"};
    for (uint32_t folder = 0; folder < 5; ++folder) {
        // The list of names is complete before the first file is copied, so no listing is under
        // way while streams are opened.
        for (const std::string& path : copier.files(folder)) {
            // Item paths include the folder, while the opening calls take the folder as a number
            // and want the bare name: "bin/data.bin" becomes "data.bin".
            const std::string name = path.substr(std::strlen(folders[folder]));
            // Library files ending in .xml are parsed and written anew, and the rest are copied
            // raw. The length test comes first because size() - 4 would wrap around on a shorter
            // name. "Item 1.xml" has 10 characters, so the comparison starts at 6.
            if (folder == ZENTROVA_FOLDER_LIBRARY && name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0)
                copier.part(name.c_str());
            else
                copier.raw(folder, name.c_str());
        }
    }
    for (uint32_t k = 0; k < 3; ++k) copier.settings(k);
    // Mode 1: the close saves; no target is given.
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&out, nullptr, nullptr, nullptr)), "null");
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&in, nullptr, nullptr, nullptr)), "null");
}

TEST_F(WritersTest, TheSampleCopiedObjectToObjectIsKvdcopysCopy) {
    const std::string dir = host::TempDir();
    const std::string reference = dir + "/binding-kvdcopy.kvd";
    // The reference must be made by this run, so an old one is removed before the tool is started.
    std::remove(reference.c_str());
    std::string out;
    // Fatal, since without the reference there is nothing to compare with. The macros are string
    // literals that join with the quotes around them into one command.
    ASSERT_EQ(host::Run("'" ZENTROVA_KVDCOPY "' '" ZENTROVA_SAMPLE_KVD "' '" + reference + "' 2>&1", &out), 0) << out;
    const std::string copy = dir + "/binding-copy.kvd";
    CopySample(copy, false);
    ExpectSameFiles(reference, copy);
    // The same through the reads with TLF into writer pairs: the text markup goes through
    // the TLF proxy into the same writer, and the archive holds the same files.
    const std::string pairs = dir + "/binding-copy-tlf.kvd";
    // Here the text runs through two proxies on one writer. The checks that follow look at the
    // validity of the archive and at the text in the main document.
    CopySample(pairs, true);
    EXPECT_EQ(host::Run("unzip -tq '" + pairs + "' >/dev/null"), 0);
    std::string document;
    ASSERT_EQ(host::Run("unzip -p '" + pairs + "' DOMDocument.xml", &document), 0);
    EXPECT_NE(document.find("<TextFlow"), std::string::npos);
    EXPECT_NE(document.find(">A title</span>"), std::string::npos) << document;
    // Covers two things that are easily lost between reader and writer: the leading space of the
    // run, and the ampersand, which must be escaped again on output.
    EXPECT_NE(document.find("> &amp; more</span>"), std::string::npos) << document;
    std::string reparsed;
    // The pieces of text could be present in a broken document, so the whole part is also parsed
    // for well-formedness.
    EXPECT_EQ(host::Run("unzip -p '" + pairs + "' DOMDocument.xml | xmllint --noout - 2>&1", &reparsed), 0) << reparsed;
}

// ---- A document written by hand, read back ---------------------------------------------

namespace prop = zent::kvdprop_id;

// Reading handlers that note what they are given, then write it on (into a scratch package).
class NotingDocument : public zent::ZKVDWriterHandler {
public:
    using ZKVDWriterHandler::ZKVDWriterHandler;
    // Each override adds a note and then passes every argument to the base class in the same
    // order. The base call sends the element to the writer behind the handle; without it the
    // scratch part would have ends without starts. The name must not be null, since it is appended
    // to a string.
    xqvs::QVSError* startDOMLayer(const char* name, const zent::CZTColor& color, int32_t parentLayerIndex,
                                  bool autoNamed, int32_t layerType, int32_t animationType, bool visible, bool locked,
                                  bool outline, bool current, const zent::CZTReal& heightMultiplier,
                                  const zent::CZTReal& heightLiteral, bool open, const char* poseLocations,
                                  bool isSelected, bool useOutlineView, bool transparent,
                                  uint32_t alphaPercent) override {
        notes.push_back(std::string("layer ") + name);
        return ZKVDWriterHandler::startDOMLayer(name, color, parentLayerIndex, autoNamed, layerType, animationType,
                                                visible, locked, outline, current, heightMultiplier, heightLiteral,
                                                open, poseLocations, isSelected, useOutlineView, transparent,
                                                alphaPercent);
    }
    xqvs::QVSError* startDOMFrame(const zent::CKVFrameAttributes& frame) override {
        // Index and duration, so a frame at 0 that lasts 5 is noted as "frame 0 5".
        notes.push_back("frame " + std::to_string(frame.index) + " " + std::to_string(frame.duration));
        return ZKVDWriterHandler::startDOMFrame(frame);
    }
    xqvs::QVSError* startSolidColor(const zent::CZTColor& color, const zent::CZTReal& alpha,
                                    uint16_t colorReferenceID) override {
        // Components are printed in decimal and alpha with the six decimals of std::to_string:
        // 0xFF, 0x66, 0x00 at half alpha becomes "solid 255,102,0 0.500000".
        notes.push_back("solid " + std::to_string(color.red) + "," + std::to_string(color.green) + "," +
                        std::to_string(color.blue) + " " + std::to_string(alpha.getValue()));
        return ZKVDWriterHandler::startSolidColor(color, alpha, colorReferenceID);
    }
    xqvs::QVSError* startDOMTLFText(const zent::CKVElementAttrs& element, int32_t top, int32_t left, int32_t right,
                                    int32_t bottom, int32_t blendMode, const zent::CZTMatrix3D* matrix3D,
                                    const zent::CZTReal& rotationX, const zent::CZTReal& rotationY,
                                    const zent::CZTReal& rotationZ, const zent::CZTReal& centerPoint3DX,
                                    const zent::CZTReal& centerPoint3DY, const zent::CZTReal& centerPoint3DZ,
                                    const char* localizationStringID, const char* variableName) override {
        // Notes the right and bottom edges. The test places its text at top 0 and left 0, so they
        // equal its width and height.
        notes.push_back("text " + std::to_string(right) + "x" + std::to_string(bottom));
        return ZKVDWriterHandler::startDOMTLFText(element, top, left, right, bottom, blendMode, matrix3D, rotationX,
                                                  rotationY, rotationZ, centerPoint3DX, centerPoint3DY,
                                                  centerPoint3DZ, localizationStringID, variableName);
    }
    xqvs::QVSError* startDOMSymbolItem(const zent::CKVDDOMItem& item, int32_t symbolType,
                                       const zent::CZTReal& scaleGridLeft, const zent::CZTReal& scaleGridTop,
                                       const zent::CZTReal& scaleGridRight, const zent::CZTReal& scaleGridBottom,
                                       uint32_t lastModified, bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                       bool isQuivComponent, bool isSpriteSubclass,
                                       const IntegerPoint& transformCenterPoint) override {
        notes.push_back(std::string("symbol ") + item.name);
        return ZKVDWriterHandler::startDOMSymbolItem(item, symbolType, scaleGridLeft, scaleGridTop, scaleGridRight,
                                                     scaleGridBottom, lastModified, hasValidCenterPoint,
                                                     lastUniqueIdentifier, isQuivComponent, isSpriteSubclass,
                                                     transformCenterPoint);
    }
    // The reader takes the newer words where the handler table has them.
    xqvs::QVSError* startDOMTLFTextV2(const zent::CKVElementAttrs& element, int32_t top, int32_t left, int32_t right,
                                      int32_t bottom, int32_t blendMode, const zent::CZTMatrix3D* matrix3D,
                                      const zent::CZTReal& rotationX, const zent::CZTReal& rotationY,
                                      const zent::CZTReal& rotationZ, const zent::CZTReal& centerPoint3DX,
                                      const zent::CZTReal& centerPoint3DY, const zent::CZTReal& centerPoint3DZ,
                                      const char* localizationStringID, const char* variableName, bool exportAsBitmap,
                                      bool bits32) override {
        // The same note as in the older form, so the expected list does not depend on which of the
        // two the reader calls. The test expects one note per text, so the base operation called
        // here must not come back through the other override.
        notes.push_back("text " + std::to_string(right) + "x" + std::to_string(bottom));
        return ZKVDWriterHandler::startDOMTLFTextV2(element, top, left, right, bottom, blendMode, matrix3D, rotationX,
                                                    rotationY, rotationZ, centerPoint3DX, centerPoint3DY,
                                                    centerPoint3DZ, localizationStringID, variableName,
                                                    exportAsBitmap, bits32);
    }
    xqvs::QVSError* startDOMSymbolItemV2(const zent::CKVDDOMItem& item, int32_t symbolType,
                                         const zent::CZTReal& scaleGridLeft, const zent::CZTReal& scaleGridTop,
                                         const zent::CZTReal& scaleGridRight, const zent::CZTReal& scaleGridBottom,
                                         uint32_t lastModified, bool hasValidCenterPoint,
                                         uint32_t lastUniqueIdentifier, bool isQuivComponent, bool isSpriteSubclass,
                                         const IntegerPoint& transformCenterPoint, const char* sourceItemID) override {
        // Keeps the wording of startDOMSymbolItem for the same reason: one symbol must give one
        // identical note by either route.
        notes.push_back(std::string("symbol ") + item.name);
        return ZKVDWriterHandler::startDOMSymbolItemV2(item, symbolType, scaleGridLeft, scaleGridTop, scaleGridRight,
                                                       scaleGridBottom, lastModified, hasValidCenterPoint,
                                                       lastUniqueIdentifier, isQuivComponent, isSpriteSubclass,
                                                       transformCenterPoint, sourceItemID);
    }
    // Filled in the order of the calls, which is what the test compares; a changed order of
    // elements would fail as a changed value does.
    std::vector<std::string> notes;
};

// The text half of the noting pair. It is built on the handle of the TLF proxy and passes the
// characters on, so the markup also reaches the scratch part.
class NotingText : public zent::ZTLFWriterHandler {
public:
    using ZTLFWriterHandler::ZTLFWriterHandler;
    xqvs::QVSError* characters(const char* text) override {
        // One note per call, so the expected single entry also shows that the run arrives in one
        // piece. The text is appended to a string and must not be null.
        notes.push_back(std::string("characters ") + text);
        return ZTLFWriterHandler::characters(text);
    }
    std::vector<std::string> notes;
};

// The document a client writes: a layer, a frame, a shape with a solid fill, and a TLF text
// whose markup goes through the TLF proxy of the pair.
void WriteDocument(zent::ZKVDWriterHandler& w, zent::ZTLFWriterHandler& t) {
    // Starts and ends must nest strictly, so the ends at the bottom mirror the starts in reverse.
    // A fatal assertion leaves this function alone; the caller carries on and closes a part with
    // open elements.
    zent::CKVDocumentAttributes document("2.2");
    zent::CKVAccessAttribGroup access;
    ASSERT_EQ(Triple(w.startDOMDocument(document, access)), "null");
    // Children sit inside a collection named by a property id, and endCollection is given the same
    // id as its start: timelines hold the timeline, its layers hold the layer, and so on down to
    // the elements.
    ASSERT_EQ(Triple(w.startCollection(prop::timelines)), "null");
    ASSERT_EQ(Triple(w.startDOMTimeline("Scene 1", 0, nullptr)), "null");
    ASSERT_EQ(Triple(w.startCollection(prop::layers)), "null");
    // Visible, current and open are true and alphaPercent is 100. The height multiplier is set,
    // while the height literal is a default real. Just the name comes back in the notes.
    ASSERT_EQ(Triple(w.startDOMLayer("Layer 1", zent::CZTColor{0x4F, 0x80, 0xFF}, -1, false, 0, 0, true, false, false,
                                     true, zent::CZTReal(1.0), zent::CZTReal(), true, nullptr, false, false, false,
                                     100)),
              "null");
    ASSERT_EQ(Triple(w.startCollection(prop::frames)), "null");
    zent::CKVFrameAttributes frame;
    // These two values return as "frame 0 5" when the file is read back.
    frame.index = 0;
    frame.duration = 5;
    ASSERT_EQ(Triple(w.startDOMFrame(frame)), "null");
    ASSERT_EQ(Triple(w.startCollection(prop::elements)), "null");
    // One default set of element attributes serves both the shape and the text below.
    zent::CKVElementAttrs element;
    ASSERT_EQ(Triple(w.startDOMShape(element, false, false)), "null");
    ASSERT_EQ(Triple(w.startCollection(prop::fills)), "null");
    ASSERT_EQ(Triple(w.startFillStyle(1)), "null");
    // An opaque alpha of 1 could pass unnoticed as a default, whereas 0.5 has to survive writing
    // and reading to appear as 0.500000 in the notes.
    ASSERT_EQ(Triple(w.startSolidColor(zent::CZTColor{0xFF, 0x66, 0x00}, zent::CZTReal(0.5), 0)), "null");
    ASSERT_EQ(Triple(w.endFillStyle()), "null");
    ASSERT_EQ(Triple(w.endCollection(prop::fills)), "null");
    ASSERT_EQ(Triple(w.endDOMShape()), "null");
    // Top and left are 0, right is 200 and bottom 60, which the reading side notes as "text
    // 200x60". The rotation and centre values are default reals, and there is no matrix.
    ASSERT_EQ(Triple(w.startDOMTLFText(element, 0, 0, 200, 60, 0, nullptr, zent::CZTReal(), zent::CZTReal(),
                                       zent::CZTReal(), zent::CZTReal(), zent::CZTReal(), zent::CZTReal(), nullptr,
                                       nullptr)),
              "null");
    // The markup collection and the text object are opened on the document proxy before the TLF
    // proxy is used. Both proxies write through one handle, so the order of calls across the two
    // is the order in the output.
    ASSERT_EQ(Triple(w.startCollection(prop::markup)), "null");
    zent::CKVTLFTextObject object;
    ASSERT_EQ(Triple(w.starttlfTextObject(object)), "null");
    zent::CFXGGroupAttributes group;
    zent::CTLFTextFlowAttrs flow;
    zent::CTLFParagraphAttrs paragraph;
    zent::CTLFTextLeafAttrs leaf;
    // From here to endTextFlow the calls go to the TLF proxy. The document proxy must stay idle
    // until the flow is closed, or its elements would land inside the text.
    ASSERT_EQ(Triple(t.startTextFlow(group, flow, paragraph, leaf, nullptr)), "null");
    ASSERT_EQ(Triple(t.startP(paragraph, leaf, nullptr, false)), "null");
    // The ampersand is passed as plain text, not as an entity. Escaping is left to the writer, and
    // the reader must return the same plain character.
    ASSERT_EQ(Triple(t.characters("Hello, binding & text")), "null");
    ASSERT_EQ(Triple(t.endP(false)), "null");
    ASSERT_EQ(Triple(t.endTextFlow()), "null");
    // Back on the document proxy: it closes the text object it opened, once the flow inside is
    // complete.
    ASSERT_EQ(Triple(w.endtlfTextObject()), "null");
    ASSERT_EQ(Triple(w.endCollection(prop::markup)), "null");
    ASSERT_EQ(Triple(w.endDOMTLFText()), "null");
    ASSERT_EQ(Triple(w.endCollection(prop::elements)), "null");
    ASSERT_EQ(Triple(w.endDOMFrame()), "null");
    ASSERT_EQ(Triple(w.endCollection(prop::frames)), "null");
    ASSERT_EQ(Triple(w.endDOMLayer()), "null");
    ASSERT_EQ(Triple(w.endCollection(prop::layers)), "null");
    ASSERT_EQ(Triple(w.endDOMTimeline()), "null");
    ASSERT_EQ(Triple(w.endCollection(prop::timelines)), "null");
    ASSERT_EQ(Triple(w.endDOMDocument()), "null");
}

// Writes the smallest useful library part, a symbol with a name and no timeline. It goes into a
// part of its own, so the caller opens a separate writer for it.
void WriteItem(zent::ZKVDWriterHandler& w) {
    zent::CKVDDOMItem item;
    item.name = "Item 1";
    ASSERT_EQ(Triple(w.startDOMSymbolItem(item, 0, zent::CZTReal(), zent::CZTReal(), zent::CZTReal(), zent::CZTReal(),
                                          0, false, 0, false, false, IntegerPoint{0, 0})),
              "null");
    ASSERT_EQ(Triple(w.endDOMSymbolItem()), "null");
}

TEST_F(WritersTest, ADocumentWrittenThroughTheProxiesReadsBackAsWritten) {
    const std::string target = host::TempDir() + "/binding-written.kvd";
    std::remove(target.c_str());
    // This package is prepared from an empty archive and has no path of its own to save to. The
    // target is named at the close.
    zent::CKVDFile* file = Open(EmptyArchive("binding-written"), ZENTROVA_OPEN_PREPARE);
    ASSERT_NE(file, nullptr);
    zent::ZKVDWriterHandler* writer = nullptr;
    zent::ZTLFWriterHandler* tlf = nullptr;
    ASSERT_EQ(Triple(file->openDocumentWriterWithTLF(writer, tlf, true, nullptr, 1)), "null");
    WriteDocument(*writer, *tlf);
    // The TLF proxy is closed first here and second on the scratch package further down, so both
    // orders are used in one test.
    EXPECT_EQ(Triple(file->closeTLFWriter(&tlf)), "null");
    EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null");
    // The close has set writer to null, so the same variable can receive the writer of the next
    // part.
    ASSERT_EQ(Triple(file->openDocumentWriter(writer, true, "Item 1.xml", 1)), "null");
    WriteItem(*writer);
    EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null");
    uint32_t time = 0;
    // A DOS time counts seconds in steps of two. 42 is even and comes back unchanged; an odd
    // second could not be stored and would break the comparison below.
    ASSERT_EQ(zent::PackDosDateTime(time, 2023, 11, 2, 8, 15, 42), 0);
    xqvs::IQVSOutputStream* out = nullptr;
    ASSERT_EQ(Triple(file->openFileForWriting("data.bin", out, nullptr, true, 1, ZENTROVA_FOLDER_BIN, &time, false)),
              "null");
    // Control bytes rather than text, so any translation of the content on its way into the
    // archive would show.
    EXPECT_EQ(out->write("\x01\x02\x03", 3), 3u);
    delete out;
    // Saves the archive under target and sets the pointer to null. The outside tools below need
    // the finished file, so a failure here is fatal.
    ASSERT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
    EXPECT_EQ(file, nullptr);

    EXPECT_EQ(host::Run("unzip -tq '" + target + "' >/dev/null"), 0);
    // Reads the entry back with a second, independent zip reader and compares the exact bytes. The
    // path bin/data.bin also shows that the folder number became a prefix.
    EXPECT_EQ(host::Run("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; "
                        "assert z.read('bin/data.bin') == bytes([1,2,3])\" '" + target + "'"),
              0);
    std::string info;
    // The -T option prints times as digits that can be compared: 2 November 2023, 08:15:42 reads
    // 20231102.081542.
    EXPECT_EQ(host::Run("zipinfo -T '" + target + "' bin/data.bin", &info), 0);
    EXPECT_NE(info.find("20231102.081542"), std::string::npos) << info;

    // Read back into noting handlers.
    zent::CKVDFile* in = Open(target, ZENTROVA_OPEN_READ);
    // The noting handlers pass on everything they are given, so they need a real writer behind
    // them. This package exists for that and its content is not looked at.
    const std::string scratchPath = host::TempDir() + "/binding-written-scratch.kvd";
    std::remove(scratchPath.c_str());
    zent::CKVDFile* scratch = Open(scratchPath, ZENTROVA_OPEN_CREATE);
    ASSERT_TRUE(in && scratch);
    zent::ZKVDWriterHandler* sink = nullptr;
    zent::ZTLFWriterHandler* tlfSink = nullptr;
    ASSERT_EQ(Triple(scratch->openDocumentWriterWithTLF(sink, tlfSink, true, nullptr, 1)), "null");
    {
        // The noting proxies borrow the handles of the open writers. Their destructors still send
        // word 2 with that handle, so the block must end before the writers are closed; otherwise
        // the word would reach a writer that is gone.
        NotingDocument document(sink->handle, 1);
        NotingText text(tlfSink->handle, 1);
        EXPECT_EQ(Triple(in->readDocumentWithTLF(&document, &text, nullptr)), "null");
        // The notes follow the nesting of WriteDocument: layer, frame, the fill of the shape, then
        // the text, which comes after the shape among the elements.
        EXPECT_EQ(document.notes, (std::vector<std::string>{"layer Layer 1", "frame 0 5", "solid 255,102,0 0.500000",
                                                           "text 200x60"}));
        // The run comes back with a plain ampersand: the entity in the file has been resolved by
        // the reader.
        EXPECT_EQ(text.notes, (std::vector<std::string>{"characters Hello, binding & text"}));
    }
    EXPECT_EQ(Triple(scratch->closeDocumentWriter(&sink)), "null");
    EXPECT_EQ(Triple(scratch->closeTLFWriter(&tlfSink)), "null");
    // The symbol is a part of its own and needs its own writer, opened once the main document has
    // been closed.
    ASSERT_EQ(Triple(scratch->openDocumentWriter(sink, true, "Item 1.xml", 1)), "null");
    {
        // A fresh object with an empty list, so the expected notes hold nothing from the first
        // read.
        NotingDocument item(sink->handle, 1);
        EXPECT_EQ(Triple(in->readDocument(&item, "Item 1.xml")), "null");
        EXPECT_EQ(item.notes, (std::vector<std::string>{"symbol Item 1"}));
    }
    EXPECT_EQ(Triple(scratch->closeDocumentWriter(&sink)), "null");
    // The scratch package was opened in create mode with its path, so it is closed without naming
    // a target.
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&scratch, nullptr, nullptr, nullptr)), "null");
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&in, nullptr, nullptr, nullptr)), "null");
}

// ---- Writer lifetimes -------------------------------------------------------------------

TEST_F(WritersTest, AWriterPairClosesInEitherOrder) {
    // The two proxies stand on one handle, so the second close must cope with what the first has
    // done. Each order runs on a package of its own.
    for (bool tlfFirst : {false, true}) {
        SCOPED_TRACE(tlfFirst ? "TLF proxy first" : "document proxy first");
        const std::string target = host::TempDir() + "/binding-pair.kvd";
        std::remove(target.c_str());
        zent::CKVDFile* file = Open(EmptyArchive("binding-pair"), ZENTROVA_OPEN_PREPARE);
        ASSERT_NE(file, nullptr);
        // Lives in the loop body, and the proxies and the package that refer to it are all closed
        // before the body ends.
        xqvs::QVSAllocator allocator;
        // Set before the writers are opened, since they are expected to carry the allocator of the
        // package that opens them.
        file->allocator = &allocator;
        zent::ZKVDWriterHandler* writer = nullptr;
        zent::ZTLFWriterHandler* tlf = nullptr;
        ASSERT_EQ(Triple(file->openDocumentWriterWithTLF(writer, tlf, true, "x.xml", 1)), "null");
        ASSERT_TRUE(writer && tlf);
        // One writer, two proxies. sharesHandle is 1 on the document proxy and 0 on the TLF proxy,
        // which is how the closes can tell the two apart although the handle is the same.
        EXPECT_EQ(writer->handle, tlf->handle);
        EXPECT_EQ(writer->sharesHandle, 1);
        EXPECT_EQ(tlf->sharesHandle, 0);
        EXPECT_EQ(writer->allocator, &allocator);
        EXPECT_EQ(tlf->allocator, &allocator);
        // An empty part: the writer's close answers for it, the pointers go in every case.
        if (tlfFirst) {
            // The result is not checked in either order, since the part is empty; what counts is
            // that the pointer is null afterwards.
            file->closeTLFWriter(&tlf);
            EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null") << "only the proxy is deleted";
        } else {
            EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null") << "only the proxy is deleted";
            file->closeTLFWriter(&tlf);
        }
        EXPECT_EQ(writer, nullptr);
        EXPECT_EQ(tlf, nullptr);
        // A second close through the null pointer must answer null and do nothing further.
        EXPECT_EQ(Triple(file->closeTLFWriter(&tlf)), "null");
        EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
    }
}

// A container stream that fails at its close: the entry cannot be finished.
TEST_F(WritersTest, AFailedWriterCloseStillEndsTheProxy) {
    // Counts how often the close word of the package suite is reached, which is checked after two
    // closes further down.
    Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER, KVDFile_CloseDocumentWriterProc>::Install();
    zent::CKVDFile* file = Open(EmptyArchive("binding-failed-close"), ZENTROVA_OPEN_PREPARE);
    ASSERT_NE(file, nullptr);
    zent::ZKVDWriterHandler* writer = nullptr;
    ASSERT_EQ(Triple(file->openDocumentWriter(writer, true, nullptr, 1)), "null");
    // An element left open: the part is not whole and the close says so.
    zent::CKVDocumentAttributes document("2.2");
    zent::CKVAccessAttribGroup access;
    // There is no matching endDOMDocument, so the root element is still open when the writer is
    // closed.
    EXPECT_EQ(Triple(writer->startDOMDocument(document, access)), "null");
    // The result is kept, because the pointer has to be checked too: an error and a null pointer
    // come from the same call.
    xqvs::QVSError* r = file->closeDocumentWriter(&writer);
    EXPECT_EQ(Triple(r), "2/37/3");
    EXPECT_EQ(writer, nullptr) << "the word ended the writer: the proxy is gone";
    // The pointer is already null, so this close must stop before the word. The count of 1 below
    // confirms it; a second call would carry a handle that has ended.
    EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null");
    EXPECT_EQ((Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER,
                       KVDFile_CloseDocumentWriterProc>::calls),
              1);
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "2/9/3");
}

TEST_F(WritersTest, ATLFWriterOnAReadOnlyPackageWritesIntoTheClientsStream) {
    // Counts the creations, so the test can tell that the one successful call reaches the library
    // exactly once.
    Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CREATE_TLF_WRITER, KVDFile_CreateTLFWriterProc>::Install();
    zent::CKVDFile* file = Open(ZENTROVA_SAMPLE_KVD, ZENTROVA_OPEN_READ);
    ASSERT_NE(file, nullptr);
    zent::ZKVDWriterHandler* writer = nullptr;
    zent::ZTLFWriterHandler* tlf = nullptr;
    zent::ZJSXWriterHandler* jsx = nullptr;
    // All three ways to open a part are refused with the same record on a package opened for
    // reading, and each leaves its pointers null.
    EXPECT_EQ(Triple(file->openDocumentWriter(writer, true, nullptr, 1)), "4/10/3");
    EXPECT_EQ(Triple(file->openJSXWriter(jsx, true, nullptr, 1)), "4/10/3");
    EXPECT_EQ(Triple(file->openDocumentWriterWithTLF(writer, tlf, true, nullptr, 1)), "4/10/3");
    EXPECT_TRUE(!writer && !tlf && !jsx);
    // This writer sends its output to the client's stream and not into the package, which is why a
    // package open for reading can create it. The sink is declared before the writer is made and
    // outlives it.
    MemorySink sink;
    ASSERT_EQ(Triple(file->createTLFWriter(&sink, tlf, false)), "null");
    ASSERT_NE(tlf, nullptr);
    EXPECT_EQ((Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CREATE_TLF_WRITER, KVDFile_CreateTLFWriterProc>::calls), 1);
    // The writer is not half of a pair, so the proxy does not share its handle.
    EXPECT_EQ(tlf->sharesHandle, 0);
    EXPECT_EQ(Triple(file->closeTLFWriter(&tlf)), "null");
    EXPECT_EQ(tlf, nullptr);
    // What the writer wrote reads back through readTLF.
    EXPECT_EQ(Triple(file->readTLF(nullptr, nullptr)), "4/4/3");
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "null");
}

// Mend: a writer suite that cannot be loaded opens no writer.
TEST_F(WritersTest, NoWriterIsOpenedWhoseProxySuiteCannotBeLoaded) {
    // Both words are counted, because the test has to show that they are not reached at all; the
    // returned error alone would not prove that.
    Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF,
            KVDFile_OpenDocumentWriterWithTLFProc>::Install();
    Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_CREATE_FXG_WRITER, Zentrova_CreateFXGWriterProc>::Install();
    // One word short is the smallest shortage that makes the load fail. The document suite stays
    // whole, so a refusal of the pair is due to its TLF half.
    FakeLibrary::set(ZENTROVA_SUITE_TLF_WRITER, Fetch::kOneWordShort);
    const std::string target = host::TempDir() + "/binding-no-writer.kvd";
    std::remove(target.c_str());
    zent::CKVDFile* file = Open(EmptyArchive("binding-no-writer"), ZENTROVA_OPEN_PREPARE);
    ASSERT_NE(file, nullptr);
    // Made-up addresses that are compared and not followed. They show that a refused open leaves
    // the caller's pointers as they were, which null pointers could not.
    auto* staleWriter = reinterpret_cast<zent::ZKVDWriterHandler*>(uintptr_t{0x10});
    auto* staleTLF = reinterpret_cast<zent::ZTLFWriterHandler*>(uintptr_t{0x20});
    zent::ZKVDWriterHandler* writer = staleWriter;
    zent::ZTLFWriterHandler* tlf = staleTLF;
    // A pair needs the suites of both proxies. The caller gets the record 4/3/3, not the number
    // returned by the load.
    EXPECT_EQ(Triple(file->openDocumentWriterWithTLF(writer, tlf, true, nullptr, 1)), "4/3/3");
    MemorySink sink;
    EXPECT_EQ(Triple(file->createTLFWriter(&sink, tlf, false)), "4/3/3");
    EXPECT_EQ(writer, staleWriter);
    EXPECT_EQ(tlf, staleTLF);
    // For the FXG pair the pointers start as null, and after the refusal both must still be null.
    zent::ZFXGWriterHandler* fxg = nullptr;
    tlf = nullptr;
    EXPECT_EQ(Triple(ClientBinding_CreateFXGWriter(&sink, fxg, tlf, nullptr)), "4/3/3");
    EXPECT_TRUE(!fxg && !tlf);
    // The suites are checked before the word is called. In the other order the library would hold
    // an open writer for which no proxy exists, and nobody could close it.
    EXPECT_EQ((Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF,
                       KVDFile_OpenDocumentWriterWithTLFProc>::calls),
              0);
    EXPECT_EQ((Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_CREATE_FXG_WRITER, Zentrova_CreateFXGWriterProc>::calls), 0);
    // A refused writer must not have touched the client's stream either.
    EXPECT_TRUE(sink.data.empty());
    // The package saves and closes cleanly: no writer is left open on it.
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
    EXPECT_EQ(host::Run("unzip -tq '" + target + "' >/dev/null"), 0);
}

// ---- FXG -----------------------------------------------------------------------------------

// The library's own copy: the FXG reader into the FXG writer's tables, through the C suites.
std::string LibraryFXGCopy(const std::string& fxg) {
    // Each table is an array of 64-bit words whose entries are function addresses, so an entry has
    // to be cast to its exact procedure type before the call. The result is used as the reference
    // for the proxies.
    const uint64_t *main = nullptr, *writer = nullptr, *tlf = nullptr;
    Zentrova_GetAPI(ZENTROVA_SUITE_MAIN, &main);
    Zentrova_GetAPI(ZENTROVA_SUITE_FXG_WRITER, &writer);
    Zentrova_GetAPI(ZENTROVA_SUITE_TLF_WRITER, &tlf);
    host::MemOutputSink sink;
    void* handle = nullptr;
    EXPECT_EQ(reinterpret_cast<Zentrova_CreateFXGWriterProc>(main[ZENTROVA_MAIN_CREATE_FXG_WRITER])(
                  &handle, sink.context(), sink.procs()),
              nullptr);
    host::MemInputStream in(fxg);
    // The same handle is given twice, once with the FXG table and once with the TLF table. It is
    // the C form of a proxy pair on one handle.
    EXPECT_EQ(reinterpret_cast<Zentrova_ReadFXGProc>(main[ZENTROVA_MAIN_READ_FXG])(writer, handle, tlf, handle,
                                                                                   in.context(), in.procs(), 0),
              nullptr);
    // The text is taken after the writer has been destroyed, so whatever it puts out at its end is
    // included.
    EXPECT_EQ(reinterpret_cast<Zentrova_DestroyFXGWriterProc>(main[ZENTROVA_MAIN_DESTROY_FXG_WRITER])(&handle), nullptr);
    return sink.data;
}

TEST_F(WritersTest, AnFXGReadIntoTheWriterPairIsTheLibrarysOwnCopy) {
    // The text fixture exercises the TLF half of the pair as well, and the shapes fixture the FXG
    // half.
    for (const char* fixture : {"text.fxg", "shapes.fxg"}) {
        SCOPED_TRACE(fixture);
        const std::string fxg = ReadFile(std::string(ZENTROVA_FXG_DATA) + "/" + fixture);
        // An unreadable fixture would come back empty, and the test would then compare two results
        // made from nothing.
        ASSERT_FALSE(fxg.empty());
        // Each round builds a new sink, pair and stream, so that the order of destruction is the
        // one thing that differs between the two.
        for (bool tlfFirst : {false, true}) {
            MemorySink sink;
            zent::ZFXGWriterHandler* writer = nullptr;
            zent::ZTLFWriterHandler* tlf = nullptr;
            ASSERT_EQ(Triple(ClientBinding_CreateFXGWriter(&sink, writer, tlf, nullptr)), "null");
            ASSERT_TRUE(writer && tlf);
            // The same division as in a document pair: the TLF proxy carries 0 and the other proxy
            // 1.
            EXPECT_EQ(writer->sharesHandle, 1);
            EXPECT_EQ(tlf->sharesHandle, 0);
            // A read uses up its stream, so every round wraps the text in a new one.
            MemoryStream in(fxg);
            EXPECT_EQ(Triple(ClientBinding_ReadFXG(writer, tlf, &in, 0)), "null");
            if (tlfFirst) {
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&tlf)), "null");
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&writer)), "null");
            } else {
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&writer)), "null");
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&tlf)), "null");
            }
            EXPECT_TRUE(!writer && !tlf);
            // Compared byte for byte once both proxies are gone. Equal text in both rounds shows
            // that the order of destruction changes nothing in the output.
            EXPECT_EQ(sink.data, LibraryFXGCopy(fxg));
        }
    }
}

TEST_F(WritersTest, TheFXGPairsPassThroughWordsAndRefusals) {
    MemorySink sink;
    zent::ZFXGWriterHandler* writer = nullptr;
    zent::ZTLFWriterHandler* tlf = nullptr;
    ASSERT_EQ(Triple(ClientBinding_CreateFXGWriter(&sink, writer, tlf, nullptr)), "null");
    // ClientBinding_MangleFXGName and the checksums on the pair's FXG proxy.
    const char* mangled = "stale";
    EXPECT_EQ(Triple(ClientBinding_MangleFXGName(nullptr, "a b", mangled, true)), "4/4/3");
    EXPECT_EQ(mangled, nullptr);
    EXPECT_EQ(Triple(ClientBinding_MangleFXGName(writer, "a b", mangled, true)), "null");
    ASSERT_NE(mangled, nullptr);
    const char* text = nullptr;
    EXPECT_EQ(Triple(ClientBinding_GetLastChecksum(nullptr, text)), "4/4/3");
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&tlf)), "null");
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&writer)), "null");
    // Destroying a null proxy answers null, as the closes of the package do, while a read without
    // handlers and stream is refused as an invalid call.
    zent::ZFXGWriterHandler* none = nullptr;
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&none)), "null");
    EXPECT_EQ(Triple(ClientBinding_ReadFXG(nullptr, nullptr, nullptr, 0)), "4/4/3");
}

// A handler that keeps the parser its setParser received and asks about the element under
// way from one of its operations.
class Asking : public zent::ZFXGWriterHandler {
public:
    using ZFXGWriterHandler::ZFXGWriterHandler;
    // The base operation drops the pointer and calls nothing, so the override has to keep it for
    // the queries made later in the read.
    xqvs::QVSError* setParser(void* p) override {
        parser = p;
        return ZFXGWriterHandler::setParser(p);
    }
    xqvs::QVSError* startRect(const zent::CFXGGroupAttributes& attrs, const zent::CZTReal& width,
                              const zent::CZTReal& height, const zent::CZTReal& radiusX, const zent::CZTReal& radiusY,
                              const zent::CRNCornerRadii& corners, zent::CRNPrivAttrs* attributes) override {
        // Asks once, on the first Rect. Further ones would overwrite the recorded position, which
        // the test compares with the first Rect in the text.
        if (!asked) {
            asked = true;
            // The queries concern the element being reported at this moment, so they are made
            // before the operation returns to the reader.
            EXPECT_EQ(Triple(ClientBinding_HasAttribute(parser, "width", hasWidth)), "null");
            EXPECT_EQ(Triple(ClientBinding_HasAttribute(parser, "radiusX", hasRadius)), "null");
            ClientBinding_GetParserPosition(parser, line, column);
        }
        return ZFXGWriterHandler::startRect(attrs, width, height, radiusX, radiusY, corners, attributes);
    }
    void* parser = nullptr;
    // Both answers start as the opposite of what is expected, false for width and true for
    // radiusX, so a query that left its result untouched would fail the test.
    bool asked = false, hasWidth = false, hasRadius = true;
    uint32_t line = 0, column = 0;
};

TEST_F(WritersTest, ParserQueriesAnswerFromInsideAnFXGRead) {
    const std::string fxg = ReadFile(std::string(ZENTROVA_FXG_DATA) + "/shapes.fxg");
    MemorySink sink;
    zent::ZFXGWriterHandler* writer = nullptr;
    zent::ZTLFWriterHandler* tlf = nullptr;
    ASSERT_EQ(Triple(ClientBinding_CreateFXGWriter(&sink, writer, tlf, nullptr)), "null");
    {
        // Takes the place of the pair's own FXG proxy on the same handle, while the TLF half is
        // used as it is. It lives in an inner block and is gone before the pair is destroyed.
        Asking asking(writer->handle, 1);
        MemoryStream in(fxg);
        EXPECT_EQ(Triple(ClientBinding_ReadFXG(&asking, tlf, &in, 0)), "null");
        // Fatal, because the checks below mean nothing if no Rect was reported.
        ASSERT_TRUE(asking.asked);
        EXPECT_NE(asking.parser, nullptr);
        EXPECT_TRUE(asking.hasWidth);
        EXPECT_FALSE(asking.hasRadius);
        // The first Rect of the fixture is on line 8.
        size_t newlines = 0;
        for (size_t p = 0; p < fxg.find("<Rect"); ++p) newlines += fxg[p] == '\n';
        EXPECT_EQ(asking.line, newlines + 1);
        EXPECT_GT(asking.column, 0u);
    }
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&writer)), "null");
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&tlf)), "null");
}

// ---- JSX -----------------------------------------------------------------------------------

TEST_F(WritersTest, AJSXWriterWritesAPaintBrushStrokeAndAForeignElement) {
    const std::string target = host::TempDir() + "/binding-jsx.kvd";
    std::remove(target.c_str());
    zent::CKVDFile* file = Open(EmptyArchive("binding-jsx"), ZENTROVA_OPEN_PREPARE);
    ASSERT_NE(file, nullptr);
    zent::ZJSXWriterHandler* jsx = nullptr;
    ASSERT_EQ(Triple(file->openJSXWriter(jsx, true, "out.jsx", 1)), "null");
    ASSERT_NE(jsx, nullptr);
    // A JSX writer is opened alone, so its proxy does not share the handle.
    EXPECT_EQ(jsx->sharesHandle, 0);
    zent::CKVDocumentAttributes3 document("2.2");
    zent::CKVAccessAttribGroup access;
    EXPECT_EQ(Triple(jsx->startDOMDocument(document, access)), "null");
    EXPECT_EQ(Triple(jsx->startForeignElement("note", nullptr, "x", "urn:example:note")), "null");
    // The end repeats the name, the "x" and the URN of its start, since the proxy takes them again
    // as arguments.
    EXPECT_EQ(Triple(jsx->endForeignElement("note", "x", "urn:example:note")), "null");
    zent::CKVDStrokeAttr stroke;
    // This pair uses words 218 and 219, past the count the suite announces, so the test shows that
    // the library's own table has working entries there.
    EXPECT_EQ(Triple(jsx->startPaintBrushStroke(stroke, 1)), "null");
    EXPECT_EQ(Triple(jsx->endPaintBrushStroke()), "null");
    EXPECT_EQ(Triple(jsx->endDOMDocument()), "null");
    EXPECT_EQ(Triple(file->closeJSXWriter(&jsx)), "null");
    EXPECT_EQ(jsx, nullptr);
    xqvs::IQVSInputStream* in = nullptr;
    // The part is read from the package while it is still open and unsaved. The writer has to be
    // closed before this, so that the part is complete.
    ASSERT_EQ(Triple(file->openFileForReading("out.jsx", in, ZENTROVA_FOLDER_LIBRARY)), "null");
    const std::string written = ReadAll(*in);
    delete in;
    EXPECT_NE(written.find("<PaintBrushStroke"), std::string::npos) << written;
    EXPECT_NE(written.find("note"), std::string::npos) << written;
    const std::string path = host::TempDir() + "/binding-out.jsx";
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before xmllint opens it. Binary mode keeps the bytes as they were read.
    std::ofstream(path, std::ios::binary) << written;
    // A parser checks what the searches above cannot: that tags are balanced and that the foreign
    // element left the part well-formed.
    EXPECT_EQ(host::Run("xmllint --noout '" + path + "'"), 0) << written;
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
}

}  // namespace
}  // namespace binding_test
