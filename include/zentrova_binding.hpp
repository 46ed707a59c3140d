// Zentrova for C++ clients: the client binding. Classes over the API suites (proxies that
// hold a library handle and a copy of their suite and forward each operation to one suite
// procedure) and the four handler interfaces a client implements or calls
// (zentrova_handlers.hpp). It is a static library, zentrova_binding, linked against
// libzentrova.so and built with the same record classes (zentrova_records.hpp).
//
// Conventions: operations return an xqvs::QVSError pointer, null for success; a record
// returned by the library passes through unchanged and belongs to the library. The binding
// throws nothing of its own. Each proxy class fills one process-wide copy of its suite at its
// first creation; a client fetches each class's suite (creates a first object of it) before
// using the binding from several threads, and makes objects of one class from one thread at a
// time. C++17.
#ifndef ZENTROVA_BINDING_HPP
#define ZENTROVA_BINDING_HPP

#include <cstdint>
#include <map>
#include <string>

#include "zentrova.h"
#include "zentrova_handlers.hpp"
#include "zentrova_records.hpp"
#include "zentrova_values.hpp"
#include "zentrova_writer_proxies.hpp"

// ---- Frame ------------------------------------------------------------------------------

// What ClientBinding_GetVersion fills.
struct ClientBindingVersion {
    uint16_t isNegative;         // bit 31 of the packed version
    uint32_t major;              // bits 24 to 30
    uint32_t minor;              // bits 16 to 23
    uint32_t build;              // bits 0 to 15
    const char* versionText;     // "2.4.402"
    uint32_t versionExtra;       // the third value the library reports
    const uint32_t* versionTable;  // word 0 the number of words; words 5 and 6 are compared by the version gates
};

// The library's suite of that number (Zentrova_GetAPI): 0 with the table stored, 1 when the
// library offers no such suite, 2 when the lookup failed.
uint32_t ClientBinding_GetAPI(int32_t suite, const uint64_t** table);
// True when the library reports that it is initialised.
bool ClientBinding_IsInitialized();
// 0 with the record filled; the library's non-zero result with the record untouched.
int32_t ClientBinding_GetVersion(ClientBindingVersion& version);
// Fills the binding's copy of the main suite (suite 1, 24 words): 0, the fetch result, or 6
// for a missing or short table (the copy then stays empty and the next call tries again).
int32_t ClientBinding_LoadMainSuite();

// The binding's own record for the failures of its operations: category, code and severity
// of the last one, every other field zero. A writer proxy whose suite never loaded answers
// every forwarded operation with it, set to {4, 3, 3}.
extern xqvs::QVSError ClientBindingError;

// ---- Handler adapters -------------------------------------------------------------------

// Handler tables over a client's handler object: handed to a reader with the object as the
// context, each word turns its flat arguments into the operation's parameters and calls the
// object's operation once, returning its record. Their word 0 reads 236, 72, 29 and 212 (the
// JSX table holds 220 words, laid out as suite 14). A getter stores the table's address,
// the same every time, and returns 0.
int32_t GetKVDHandlerAdapter(const uint64_t** table);
int32_t GetFXGHandlerAdapter(const uint64_t** table);
int32_t GetTLFHandlerAdapter(const uint64_t** table);
int32_t GetJSXHandlerAdapter(const uint64_t** table);
// A table's record for what its handler threw other than an xqvs::QVSError pointer:
// category 4, code 2, severity 3 (its other fields are left as they are). The JSX table
// answers its words 210 to 217, which the interface has no operation for, with its record
// set to {4, 1, 3}.
extern xqvs::QVSError KVDHandlerAdapterError;
extern xqvs::QVSError FXGHandlerAdapterError;
extern xqvs::QVSError TLFHandlerAdapterError;
extern xqvs::QVSError JSXHandlerAdapterError;

namespace zent {

// ---- Private-attribute sets (suite 2) -----------------------------------------------------

namespace binding_detail {
// The two classes over private-attribute sets, each with its own copy of suite 2.
enum class PrivAttrsClass { kRNPrivAttrs, kZTAttrs };

template <PrivAttrsClass Class>
class PrivAttrsProxy {
public:
    // Creates a new, empty set that the object owns.
    PrivAttrsProxy();
    // Refers to an existing set, which the object does not own.
    explicit PrivAttrsProxy(void* set);
    // Releases the set when the object owns it.
    virtual ~PrivAttrsProxy();
    PrivAttrsProxy(const PrivAttrsProxy&) = delete;
    PrivAttrsProxy& operator=(const PrivAttrsProxy&) = delete;

    const uint64_t* suite;        // the class's copy of suite 2
    xqvs::QVSError errorRecord;   // {2, 1, 3}
    void* handle;                 // the set, null when the object has none
    uint8_t ownsHandle;           // 1 when the object created the set
};
extern template class PrivAttrsProxy<PrivAttrsClass::kRNPrivAttrs>;
extern template class PrivAttrsProxy<PrivAttrsClass::kZTAttrs>;
}  // namespace binding_detail

// A private-attribute set: the foreign-namespace attributes of one element. The handler
// operations take one (or null) where an element carries private attributes; its set is
// read and changed through suite-2 words 3 to 8 on `handle`. When suite 2 cannot be loaded,
// or the set cannot be made, the object has a null handle and passes as "no attributes".
class CRNPrivAttrs : public binding_detail::PrivAttrsProxy<binding_detail::PrivAttrsClass::kRNPrivAttrs> {
public:
    CRNPrivAttrs() = default;
    explicit CRNPrivAttrs(void* set) : PrivAttrsProxy(set) {}
};

// The same as CRNPrivAttrs, as a class of its own with its own copy of suite 2.
class CZTAttrs : public binding_detail::PrivAttrsProxy<binding_detail::PrivAttrsClass::kZTAttrs> {
public:
    CZTAttrs() = default;
    explicit CZTAttrs(void* set) : PrivAttrsProxy(set) {}
};

// ---- Path geometry (suite 7) --------------------------------------------------------------

// A list of path segments (straight, quadratic and cubic) built from path data or pen
// operations. Coordinates are passed as the addresses of their values. The drawing methods
// take `relative`: true adds the current point to the coordinates.
class CZentrovaEdgeList {
public:
    // Creates the list, which the object owns. When suite 7 cannot be loaded the object has
    // no list, and every method returns errorRecord ({5, 1, 3}) until the suite can be.
    CZentrovaEdgeList();
    virtual ~CZentrovaEdgeList();
    CZentrovaEdgeList(const CZentrovaEdgeList&) = delete;
    CZentrovaEdgeList& operator=(const CZentrovaEdgeList&) = delete;

    xqvs::QVSError* parsePathData(const char* pathData);
    // A cubic replaces the list's content by quadratic pieces within the tolerance; any other
    // segment is appended.
    xqvs::QVSError* addSegment(const PathSegment& segment, const CZTReal& tolerance);
    xqvs::QVSError* addSegmentWithCount(const PathSegment& segment, uint32_t maximumPieces);
    // A quadratic raised to a cubic: 0 done, 4 the segment is straight, 2 a failure, 3 when
    // suite 7 cannot be loaded.
    static uint32_t elevateSegment(const PathSegment& in, PathSegment& out);
    xqvs::QVSError* beginSubpath();
    xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, bool relative);
    // mode: 0 line, 1 horizontal, 2 vertical.
    xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, uint32_t mode, bool relative);
    xqvs::QVSError* quadTo(const CZTReal& cx, const CZTReal& cy, const CZTReal& x, const CZTReal& y,
                           bool withControl, bool relative);
    xqvs::QVSError* cubicTo(const CZTReal& c1x, const CZTReal& c1y, const CZTReal& c2x, const CZTReal& c2y,
                            const CZTReal& x, const CZTReal& y, bool withFirstControl, bool relative);
    xqvs::QVSError* closePath(bool close);
    // The out values are written only on success.
    xqvs::QVSError* getSegmentCount(uint32_t& count);
    xqvs::QVSError* getSegment(uint32_t index, PathSegment& segment);
    xqvs::QVSError* getApproximationError(CZTReal& error);

    void* handle;                // the list, null when there is none
    uint8_t ownsHandle;          // 1 when the constructor created the list
    xqvs::QVSError errorRecord;  // {5, 1, 3}
};

// ---- XML trees (suite 13) -----------------------------------------------------------------

// The attributes of one element: name to value, in byte order of the names.
using XmlAttributeMap = std::map<std::string, std::string>;

// An XML tree parsed by the library: the elements in document order, each with its name,
// value text, sequence number (1 for the first) and attributes. The object owns the tree and
// releases it when deleted.
class CZTXmlTree {
public:
    // Over a tree handle. When suite 13 cannot be loaded the object has no suite: its
    // operations return {5, 1, 3} and its destructor calls nothing.
    explicit CZTXmlTree(void* tree);
    virtual ~CZTXmlTree();
    CZTXmlTree(const CZTXmlTree&) = delete;
    CZTXmlTree& operator=(const CZTXmlTree&) = delete;

    // The count is always written.
    virtual xqvs::QVSError* getElementCount(uint32_t& count);
    // Element `index` (from 0): name and value (null beyond the count), number, and its
    // attributes added to the map (a name already there keeps its value). An attribute that
    // could not be added gives {3, 13, 3}; the map then holds the ones that were.
    virtual xqvs::QVSError* getElement(uint32_t index, const char*& name, const char*& value, uint32_t& number,
                                       XmlAttributeMap& attributes);
    // "true", "false" or a number (true when its integer part is non-zero); anything else
    // gives the tree's record {3, 15} and false.
    virtual xqvs::QVSError* stringToBool(const char* text, bool& value);
    virtual xqvs::QVSError* stringToInt(const char* text, int32_t& value);
    virtual xqvs::QVSError* stringToDouble(const char* text, double& value);

    // Objects of the class take their allocator from the binding's hand-off; the memory
    // comes from the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    const uint64_t* suite;               // the class's copy of suite 13, null when it could not be loaded
    void* handle;                        // the tree
    xqvs::QVSAllocator* allocator;       // the client allocator the object was made with, or null
    XmlAttributeMap* attributes;         // the caller's map while getElement runs, else null

private:
    friend void CZTXmlTree_CollectAttribute(void* context, const char* name, const char* value);
    bool attributeFailed_ = false;       // an attribute of the running getElement was not added
    xqvs::QVSError errorRecord_;
};

// The attribute callback of getElement: adds (name, value) to the running call's map.
// Throws nothing; a failure is remembered in the tree object.
void CZTXmlTree_CollectAttribute(void* context, const char* name, const char* value);

// ---- Private-attribute checksums (suite 12) -----------------------------------------------

// The MD5 checksum of the private attributes of the sets added to it, for one namespace (all
// of them when the name is null or empty). Each object keeps its own copy of suite 12.
class CRNPrivChecksum {
public:
    explicit CRNPrivChecksum(const char* namespaceName);
    CRNPrivChecksum();
    ~CRNPrivChecksum();
    CRNPrivChecksum(const CRNPrivChecksum&) = delete;
    CRNPrivChecksum& operator=(const CRNPrivChecksum&) = delete;

    // The digest (32 upper-case hexadecimal digits, held by the checksum), also stored into
    // `digest`; null when there is no checksum. Sets added afterwards no longer change it.
    const char* getDigest(const char*& digest);
    // The namespace name, or null.
    const char* getName();
    // errorRecord ({2, 1, 3}) when there is no checksum.
    xqvs::QVSError* addAttributes(const CRNPrivAttrs& attributes);

    const uint64_t* suite;       // suiteCopy once creation has run
    void* handle;                // the checksum, null when creation failed
    xqvs::QVSError errorRecord;  // {2, 1, 3}
    uint8_t ownsHandle;
    uint64_t suiteCopy[ZENTROVA_PRIVATE_CHECKSUM_SUITE_WORDS];
    uint8_t suiteLoaded;
};

}  // namespace zent

// Document packages, client streams and the library object.
#include "zentrova_package.hpp"

#endif  // ZENTROVA_BINDING_HPP
