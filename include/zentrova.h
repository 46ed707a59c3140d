/*
 * Zentrova: the public C boundary.
 *
 * The library exports three functions. Everything else is reached through API suites:
 * tables of 64-bit words whose word 0 is the number of words (word 0 included) and whose
 * word k is the procedure of operation k. Procedures return a pointer to an error record,
 * null for success. Records belong to the library and must not be freed.
 *
 * Host callback tables (streams, containers, files) use the same layout except that word 0
 * is the number of procedures that follow (word 0 not counted). Every host procedure takes
 * the host's context first and returns a 32-bit status, 0 for success.
 *
 * Valid C99 and C++.
 */
#ifndef ZENTROVA_H
#define ZENTROVA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ZENTROVA_EXPORT __attribute__((visibility("default")))
#else
#define ZENTROVA_EXPORT
#endif

/* ---- Version -------------------------------------------------------------------------- */

#define ZENTROVA_VERSION_PACKED 0x02040192u         /* 2.4.402 */
#define ZENTROVA_VERSION_TEXT "2.4.402"
#define ZENTROVA_PACKAGE_VERSION_PACKED 0x02030025u /* 2.3.37 */
#define ZENTROVA_VERSION_TABLE_WORDS 8

/* ---- Suite ids and sizes (word 0 of each table) --------------------------------------- */

enum {
    ZENTROVA_SUITE_MAIN = 1,
    ZENTROVA_SUITE_PRIVATE_ATTRIBUTES = 2,
    ZENTROVA_SUITE_FXG_WRITER = 3,
    ZENTROVA_SUITE_PACKAGE = 4,
    ZENTROVA_SUITE_DOCUMENT_WRITER = 6,
    ZENTROVA_SUITE_PATH_GEOMETRY = 7,
    ZENTROVA_SUITE_TLF_WRITER = 10,
    ZENTROVA_SUITE_PRIVATE_CHECKSUM = 12,
    ZENTROVA_SUITE_XML_TREE = 13,
    ZENTROVA_SUITE_JSX_WRITER = 14
};

enum {
    ZENTROVA_MAIN_SUITE_WORDS = 24,
    ZENTROVA_PRIVATE_ATTRIBUTES_SUITE_WORDS = 9,
    ZENTROVA_FXG_WRITER_SUITE_WORDS = 72,
    ZENTROVA_PACKAGE_SUITE_WORDS = 34,
    ZENTROVA_DOCUMENT_WRITER_SUITE_WORDS = 236,
    ZENTROVA_PATH_GEOMETRY_SUITE_WORDS = 16,
    ZENTROVA_TLF_WRITER_SUITE_WORDS = 29,
    ZENTROVA_PRIVATE_CHECKSUM_SUITE_WORDS = 6,
    ZENTROVA_XML_TREE_SUITE_WORDS = 8,
    ZENTROVA_JSX_WRITER_SUITE_WORDS = 212
};

/* Zentrova_GetAPI results. */
enum {
    ZENTROVA_API_OK = 0,
    ZENTROVA_API_NOT_PROVIDED = 1,
    ZENTROVA_API_EXCEPTION = 2
};

/* ---- Error record --------------------------------------------------------------------- */

/* C view of the library's error record: a virtual-table pointer, then twelve 64-bit fields. */
typedef struct ZentrovaError {
    const void* vtable;
    uint64_t category;          /* 0 XML parser, 1 FXG/TLF readers, 2 writers, 3 reader/package, else general */
    int64_t code;
    int64_t line;               /* -1 for writer errors, 0 where nothing set it */
    uint64_t column;            /* parse column, or repeat count for writer errors */
    uint64_t severity;          /* 0 none, 1 warning, 2 error, 3 fatal */
    const char* message;
    const char* elementName;
    const char* attributeName;
    const char* attributeValue;
    uint64_t reserved[3];
} ZentrovaError;

/* A real number crossing the handler tables. The text (the number as read, NUL-terminated,
 * borrowed) counts only when both tags hold their marks; any other record is a bare number. */
typedef struct ZTRealRecord {
    double value;     /* NaN: not set */
    uint32_t tag1;
    uint32_t tag2;
    const char* text;
} ZTRealRecord;

/* ---- Host callback tables ------------------------------------------------------------- */

typedef uint32_t (*ZentrovaStreamCloseProc)(void* context);

/* Input stream: at most 9 procedures. */
typedef uint32_t (*ZentrovaInputReadProc)(void* context, void* buffer, uint64_t size, uint64_t* count);
typedef uint32_t (*ZentrovaInputValueProc)(void* context, uint64_t* value);
typedef uint32_t (*ZentrovaInputFlagProc)(void* context, uint32_t* flag);
typedef uint32_t (*ZentrovaInputSetWordProc)(void* context, uint32_t word);
typedef uint32_t (*ZentrovaInputExchangeProc)(void* context, uint64_t argument, uint64_t* value);
typedef uint32_t (*ZentrovaInputNotifyProc)(void* context);

typedef struct ZentrovaInputStreamProcs {
    uint64_t count;                     /* procedures that follow, at most 9 */
    ZentrovaStreamCloseProc close;      /* 1 */
    ZentrovaInputReadProc read;         /* 2: count 0 at the end of the data */
    ZentrovaInputValueProc getPosition; /* 3 */
    ZentrovaInputValueProc getValueA;   /* 4 */
    ZentrovaInputValueProc getValueB;   /* 5 */
    ZentrovaInputFlagProc getFlag;      /* 6 */
    ZentrovaInputSetWordProc setWord;   /* 7 */
    ZentrovaInputExchangeProc exchangeValue; /* 8 */
    ZentrovaInputNotifyProc notify;     /* 9 */
} ZentrovaInputStreamProcs;

/* Output stream: at most 6 procedures. */
typedef uint32_t (*ZentrovaOutputWriteProc)(void* context, const void* bytes, uint64_t length, uint64_t* written);
typedef uint32_t (*ZentrovaOutputFlushProc)(void* context);
typedef uint32_t (*ZentrovaOutputValueProc)(void* context, uint64_t* value);
typedef uint32_t (*ZentrovaOutputNotifyProc)(void* context);

typedef struct ZentrovaOutputStreamProcs {
    uint64_t count;                    /* procedures that follow, at most 6 */
    ZentrovaStreamCloseProc close;     /* 1 */
    ZentrovaOutputWriteProc write;     /* 2 */
    ZentrovaOutputFlushProc flush;     /* 3 */
    ZentrovaOutputValueProc getValueA; /* 4 */
    ZentrovaOutputValueProc getValueB; /* 5 */
    ZentrovaOutputNotifyProc notify;   /* 6: called by writers after a failed entry */
} ZentrovaOutputStreamProcs;

#define ZENTROVA_INPUT_STREAM_PROCS 9
#define ZENTROVA_OUTPUT_STREAM_PROCS 6

/* ---- Host containers, files and file systems ------------------------------------------ */

/* Word 1 of every table releases (closes) the context; its result is not looked at. */
typedef uint32_t (*ZentrovaReleaseProc)(void* context);

/* Container and entry statuses (any other non-zero value is a failure too). */
enum {
    ZENTROVA_CONTAINER_OK = 0,
    ZENTROVA_CONTAINER_FAILED = 1,
    ZENTROVA_CONTAINER_WRONG_KIND = 2,      /* file operation on a folder, folder where a file stands */
    ZENTROVA_CONTAINER_NOT_FOUND = 3,
    ZENTROVA_CONTAINER_SIZE_UNKNOWN = 4,
    ZENTROVA_CONTAINER_STREAM_OPEN = 5,
    ZENTROVA_CONTAINER_NO_TIME = 6,         /* modification time not available */
    ZENTROVA_CONTAINER_NO_CRC = 8           /* CRC-32 not available */
};

/* Entry kinds. */
enum { ZENTROVA_ENTRY_NONE = 0, ZENTROVA_ENTRY_FOLDER = 1, ZENTROVA_ENTRY_FILE = 2 };

/* A container holds folders and files under slash-separated paths relative to its root;
 * folder paths end in "/". Texts handed out stay owned by the object that handed them out.
 * Must-exist flag 1: the entry must be there already; 0: the entry may stand for a path that
 * holds nothing yet (made by createFolder, or by writing the file's data). */
typedef struct ZentrovaContainerEntryProcs {
    uint64_t count; /* procedures that follow: 12 */
    ZentrovaReleaseProc release;                                                    /* 1 */
    uint32_t (*getKind)(void* entry, uint32_t* kind);                               /* 2 */
    uint32_t (*getPath)(void* entry, const char** path);                            /* 3 */
    uint32_t (*remove)(void* entry);                                                /* 4 */
    uint32_t (*createFolder)(void* entry);                                          /* 5: existing folder is success */
    uint32_t (*getSize)(void* entry, uint64_t* size);                               /* 6 */
    uint32_t (*getCompressedSize)(void* entry, uint64_t* size);                     /* 7 */
    uint32_t (*setCompressed)(void* entry, uint32_t compressed);                    /* 8: exactly 1 compresses */
    uint32_t (*openInputStream)(void* entry, void** stream,
                                const ZentrovaInputStreamProcs** procs);            /* 9 */
    /* 10: the bytes written replace the file's data, complete when the stream is released;
     * a given time (MS-DOS date high 16 bits, time low 16 bits) becomes the entry's time. */
    uint32_t (*openOutputStream)(void* entry, void** stream, const ZentrovaOutputStreamProcs** procs,
                                 const uint32_t* entryTime, uint8_t keepCRC);
    uint32_t (*getModificationTime)(void* entry, uint32_t* time);                   /* 11 */
    uint32_t (*getCRC32)(void* entry, uint32_t* crc);                               /* 12 */
} ZentrovaContainerEntryProcs;

typedef struct ZentrovaContainerProcs {
    uint64_t count; /* procedures that follow: 14 */
    ZentrovaReleaseProc release;                                                    /* 1 */
    uint32_t (*getPath)(void* container, const char** path);                        /* 2 */
    uint32_t (*saveAs)(void* container, const char* path);                          /* 3 */
    uint32_t (*close)(void* container);                                             /* 4 */
    uint32_t (*getMimeType)(void* container, const char** mimeType);                /* 5 */
    uint32_t (*setMimeType)(void* container, const char* mimeType);                 /* 6 */
    uint32_t (*getEntryKind)(void* container, const char* path, uint32_t* kind);    /* 7 */
    uint32_t (*getFolder)(void* container, const char* path, void** entry,
                          const ZentrovaContainerEntryProcs** procs, uint32_t mustExist); /* 8 */
    uint32_t (*getFile)(void* container, const char* path, void** entry,
                        const ZentrovaContainerEntryProcs** procs, uint32_t mustExist);   /* 9 */
    /* 10, 11: restart / continue the one entry iteration; a null entry means no more. */
    uint32_t (*getFirstEntry)(void* container, void** entry, const ZentrovaContainerEntryProcs** procs);
    uint32_t (*getNextEntry)(void* container, void** entry, const ZentrovaContainerEntryProcs** procs);
    uint32_t (*removeFolder)(void* container, const char* path);                    /* 12 */
    uint32_t (*moveFolder)(void* container, const char* source, const char* destination); /* 13 */
    uint32_t (*copyFolder)(void* container, const char* source, const char* destination,
                           uint8_t overwrite);                                      /* 14 */
} ZentrovaContainerProcs;

/* Files and file systems. Boolean answers come back as a success byte (1 true, 0 false)
 * with status 0; a non-zero status is a failure of the call itself. */
struct ZentrovaFileSystemProcs;

typedef struct ZentrovaFileProcs {
    uint64_t count; /* procedures that follow: 12 */
    ZentrovaReleaseProc release;                                                    /* 1 */
    uint32_t (*getMode)(void* file, uint32_t* mode);                                /* 2: 0 read, 1 write, 2 both */
    uint32_t (*close)(void* file, uint8_t* ok);                                     /* 3 */
    uint32_t (*read)(void* file, void* buffer, uint64_t size, uint64_t* count, uint8_t* ok); /* 4 */
    uint32_t (*write)(void* file, const void* buffer, uint64_t size, uint8_t* ok);  /* 5 */
    uint32_t (*seek)(void* file, int64_t offset, int32_t origin, uint8_t* ok);      /* 6: 0 start, 1 current, 2 end */
    uint32_t (*tell)(void* file, int64_t* position, uint8_t* ok);                   /* 7 */
    uint32_t (*flush)(void* file, uint8_t* ok);                                     /* 8 */
    uint32_t (*truncate)(void* file, int64_t length, uint8_t* ok);                  /* 9 */
    uint32_t (*getFileSystem)(void* file, void** fileSystem,
                              const struct ZentrovaFileSystemProcs** procs);        /* 10 */
    uint32_t (*getPath)(void* file, const char** path);                             /* 11 */
    uint32_t (*getFlags)(void* file, uint32_t* flags);                              /* 12: bit 4 = can seek */
} ZentrovaFileProcs;

typedef struct ZentrovaFileSystemProcs {
    uint64_t count; /* procedures that follow: 5 */
    ZentrovaReleaseProc release;                                                    /* 1 */
    uint32_t (*openFile)(void* fileSystem, const char* path, uint32_t mode, void** file,
                         const ZentrovaFileProcs** procs);                          /* 2: mode 0 read, 1 write, 2 both */
    uint32_t (*createTempFile)(void* fileSystem, void** file, const ZentrovaFileProcs** procs); /* 3 */
    uint32_t (*openExistingFile)(void* fileSystem, const char* path, uint32_t mode, void** file,
                                 const ZentrovaFileProcs** procs);                  /* 4: mode 0 read, 2 both */
    uint32_t (*removeFile)(void* fileSystem, const char* path, uint8_t* removed);   /* 5 */
} ZentrovaFileSystemProcs;

#define ZENTROVA_CONTAINER_PROCS 14
#define ZENTROVA_CONTAINER_ENTRY_PROCS 12
#define ZENTROVA_FILE_PROCS 12
#define ZENTROVA_FILE_SYSTEM_PROCS 5

/* ---- Main suite (suite 1) ------------------------------------------------------------- */

typedef ZentrovaError* (*Zentrova_DestroyObjectProc)(void* object);
typedef ZentrovaError* (*Zentrova_CreateObjectProc)(void** object);
typedef ZentrovaError* (*Zentrova_GetParserPositionProc)(void* parser, uint32_t* line, uint32_t* column);
typedef ZentrovaError* (*Zentrova_ReservedProc)(void);
typedef ZentrovaError* (*Zentrova_ReadFXGVersionProc)(void* streamContext, const ZentrovaInputStreamProcs* stream,
                                                      double* version);
typedef ZentrovaError* (*Zentrova_ReadFXGProc)(const uint64_t* fxgHandlers, void* fxgContext,
                                               const uint64_t* tlfHandlers, void* tlfContext, void* streamContext,
                                               const ZentrovaInputStreamProcs* stream, uint32_t digestMode);
typedef ZentrovaError* (*Zentrova_HasAttributeProc)(void* parser, const char* name, uint32_t* found);
typedef ZentrovaError* (*Zentrova_CreateFXGWriterProc)(void** handle, void* streamContext,
                                                       const ZentrovaOutputStreamProcs* stream);
/* Word 5 frees the writer in every case and returns its record, or writer code 37, when its
 * output is not whole; the host's stream stays the host's. */
typedef ZentrovaError* (*Zentrova_DestroyFXGWriterProc)(void** handle);
typedef ZentrovaError* (*Zentrova_MangleFXGNameProc)(void** handle, const char* name, const char** result,
                                                     int32_t registerName);
typedef ZentrovaError* (*Zentrova_GetCurrentChecksumProc)(void** handle, const char** text);
typedef ZentrovaError* (*Zentrova_GetLastChecksumProc)(void* handle, const char** text);
typedef ZentrovaError* (*Zentrova_DestroyXmlTreeProc)(void** tree);
typedef ZentrovaError* (*Zentrova_ParseXmlTreeProc)(void* streamContext, const ZentrovaInputStreamProcs* stream,
                                                    void** tree);

enum {
    ZENTROVA_MAIN_DESTROY_OBJECT = 1,
    ZENTROVA_MAIN_CREATE_OBJECT = 2,
    ZENTROVA_MAIN_READ_FXG = 3,
    ZENTROVA_MAIN_CREATE_FXG_WRITER = 4,
    ZENTROVA_MAIN_DESTROY_FXG_WRITER = 5,
    ZENTROVA_MAIN_GET_PARSER_POSITION = 6,
    ZENTROVA_MAIN_OPEN_KVD_FILE = 7,
    ZENTROVA_MAIN_SAVE_KVD_FILE = 8,
    ZENTROVA_MAIN_CLOSE_KVD_FILE = 9,
    ZENTROVA_MAIN_MANGLE_FXG_NAME = 10,
    ZENTROVA_MAIN_GET_CURRENT_CHECKSUM = 11,
    ZENTROVA_MAIN_GET_LAST_CHECKSUM = 12,
    ZENTROVA_MAIN_HAS_ATTRIBUTE = 13,
    ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER = 17,
    ZENTROVA_MAIN_SAVE_KVD_FILE_V2 = 18,
    ZENTROVA_MAIN_READ_FXG_VERSION = 21,
    ZENTROVA_MAIN_DESTROY_XML_TREE = 22,
    ZENTROVA_MAIN_PARSE_XML_TREE = 23
};

/* ---- Private attributes (suite 2) and their checksum (suite 12) ----------------------- */

/* A private-attribute set holds attributes of foreign namespaces, keyed by
 * "namespaceURI^localName" and walked in byte order of that key. Texts are NUL-terminated
 * UTF-8; a null text counts as empty. Found flags: 1 found, 0 not. */
typedef ZentrovaError* (*RNPrivAttrs_DestroyProc)(void* set);
typedef ZentrovaError* (*RNPrivAttrs_CreateProc)(void** set);
typedef ZentrovaError* (*RNPrivAttrs_GetNextProc)(void* set, const char** namespaceURI, const char** prefix,
                                                  const char** localName, const char** value, uint32_t* found);
typedef ZentrovaError* (*RNPrivAttrs_AddProc)(void* set, const char* namespaceURI, const char* prefix,
                                              const char* localName, const char* value);
typedef uint64_t (*RNPrivAttrs_IsEmptyProc)(void* set); /* 1 empty, 0 not */
typedef ZentrovaError* (*RNPrivAttrs_RewindProc)(void* set);
typedef ZentrovaError* (*RNPrivAttrs_FindProc)(void* set, const char* namespaceURI, const char* localName,
                                               const char** prefix, const char** value, uint32_t* found);

enum {
    ZENTROVA_PRIVATTRS_DESTROY = 1,
    ZENTROVA_PRIVATTRS_CREATE = 2,
    ZENTROVA_PRIVATTRS_GET_NEXT = 3,
    ZENTROVA_PRIVATTRS_GET_NEXT_STUB = 4, /* RNPrivAttrs_GetNextProc: only sets found to 0 */
    ZENTROVA_PRIVATTRS_ADD = 5,
    ZENTROVA_PRIVATTRS_IS_EMPTY = 6,
    ZENTROVA_PRIVATTRS_REWIND = 7,
    ZENTROVA_PRIVATTRS_FIND = 8
};

/* The checksum object: MD5 over the private attributes of the sets added to it, restricted
 * to one namespace (every namespace when the name is null or empty). */
typedef ZentrovaError* (*RNPrivChecksum_DestroyProc)(void* checksum);
typedef ZentrovaError* (*RNPrivChecksum_CreateProc)(void** checksum, const char* namespaceName);
typedef const char* (*RNPrivChecksum_GetDigestProc)(void* checksum); /* 32 upper-case hex digits */
typedef const char* (*RNPrivChecksum_GetNameProc)(void* checksum);   /* null when empty */
typedef ZentrovaError* (*RNPrivChecksum_AddPrivAttrsProc)(void* checksum, void* set);

enum {
    ZENTROVA_PRIVCHECKSUM_DESTROY = 1,
    ZENTROVA_PRIVCHECKSUM_CREATE = 2,
    ZENTROVA_PRIVCHECKSUM_GET_DIGEST = 3,
    ZENTROVA_PRIVCHECKSUM_GET_NAME = 4,
    ZENTROVA_PRIVCHECKSUM_ADD_PRIV_ATTRS = 5
};

/* ---- Path geometry (suite 7) --------------------------------------------------------- */

/* A real value inside a segment record: the object header of the host's value object (never
 * touched by the library), the value, and a text pointer that the library sets to null. */
typedef struct ZentrovaPathReal {
    const void* header;
    double value;
    const char* text;
} ZentrovaPathReal;

typedef struct ZentrovaPathPoint {
    ZentrovaPathReal x;
    ZentrovaPathReal y;
} ZentrovaPathPoint;

/* One segment, 200 bytes, allocated by the host. Both flags 0: a quadratic (start, control1,
 * end). Unused control points are (0, 0) in segments the library builds. */
typedef struct ZentrovaPathSegment {
    ZentrovaPathPoint startPoint;
    ZentrovaPathPoint control1;
    ZentrovaPathPoint control2;
    ZentrovaPathPoint endPoint;
    uint8_t isStraight; /* 1: straight from startPoint to endPoint */
    uint8_t isCubic;    /* 1: cubic */
    uint8_t padding[6];
} ZentrovaPathSegment;

/* Coordinates travel as pointers to doubles; flags are 0 or non-zero. Absolute 0 adds the
 * current point to every coordinate. Line modes: 0 line, 1 horizontal, 2 vertical. */
typedef ZentrovaError* (*EdgeList_DestroyProc)(void* list); /* null list accepted */
typedef ZentrovaError* (*EdgeList_CreateProc)(void** list);
typedef ZentrovaError* (*EdgeList_ParsePathDataProc)(void* list, const char* pathData);
/* A cubic replaces the list's content by its quadratic pieces (at most 24, within tolerance
 * when possible); any other segment is appended. */
typedef ZentrovaError* (*EdgeList_AddSegmentProc)(void* list, const ZentrovaPathSegment* segment,
                                                  const double* tolerance);
/* Status, not a record: 0 done, 4 the input is straight, 2 failure. */
typedef uint64_t (*EdgeList_ElevateSegmentProc)(const ZentrovaPathSegment* in, ZentrovaPathSegment* out);
typedef ZentrovaError* (*EdgeList_BeginSubpathProc)(void* list);
typedef ZentrovaError* (*EdgeList_MoveToProc)(void* list, const double* x, const double* y, uint32_t absolute);
typedef ZentrovaError* (*EdgeList_LineToProc)(void* list, const double* x, const double* y, uint32_t mode,
                                              uint32_t absolute);
typedef ZentrovaError* (*EdgeList_QuadToProc)(void* list, const double* cx, const double* cy, const double* x,
                                              const double* y, uint32_t withControl, uint32_t absolute);
typedef ZentrovaError* (*EdgeList_CubicToProc)(void* list, const double* c1x, const double* c1y, const double* c2x,
                                               const double* c2y, const double* x, const double* y,
                                               uint32_t withFirstControl, uint32_t absolute);
typedef ZentrovaError* (*EdgeList_ClosePathProc)(void* list, uint32_t close);
typedef ZentrovaError* (*EdgeList_GetSegmentCountProc)(void* list, uint32_t* count);
typedef ZentrovaError* (*EdgeList_GetSegmentProc)(void* list, uint32_t index, ZentrovaPathSegment* segment);
/* Like word 4 with the tolerance 0.1 and the caller's largest piece count, taken up to
 * 1,625 pieces (the largest count whose cube fits in 32 bits). A cubic approximated under a
 * larger limit gets at most 1,625 pieces, and the call returns the warning {category 2,
 * code 3 "Value is out of range", severity 1} with the pieces in the list. */
typedef ZentrovaError* (*EdgeList_AddSegmentCountProc)(void* list, const ZentrovaPathSegment* segment,
                                                       uint32_t maxPieces);
typedef ZentrovaError* (*EdgeList_GetApproximationErrorProc)(void* list, double* error);

enum {
    ZENTROVA_EDGELIST_DESTROY = 1,
    ZENTROVA_EDGELIST_CREATE = 2,
    ZENTROVA_EDGELIST_PARSE_PATH_DATA = 3,
    ZENTROVA_EDGELIST_ADD_SEGMENT = 4,
    ZENTROVA_EDGELIST_ELEVATE_SEGMENT = 5,
    ZENTROVA_EDGELIST_BEGIN_SUBPATH = 6,
    ZENTROVA_EDGELIST_MOVE_TO = 7,
    ZENTROVA_EDGELIST_LINE_TO = 8,
    ZENTROVA_EDGELIST_QUAD_TO = 9,
    ZENTROVA_EDGELIST_CUBIC_TO = 10,
    ZENTROVA_EDGELIST_CLOSE_PATH = 11,
    ZENTROVA_EDGELIST_GET_SEGMENT_COUNT = 12,
    ZENTROVA_EDGELIST_GET_SEGMENT = 13,
    ZENTROVA_EDGELIST_ADD_SEGMENT_COUNT = 14,
    ZENTROVA_EDGELIST_GET_APPROXIMATION_ERROR = 15
};

/* ---- XML tree (suite 13) ------------------------------------------------------------- */

/* Called once per attribute of an element, in document order. An attribute name is the
 * parser's expanded name: "name", or namespace URI, local name and prefix joined by '^'. */
typedef void (*ZentrovaXmlTreeAttributeProc)(void* context, const char* name, const char* value);

typedef ZentrovaError* (*ZTXmlTree_DestroyProc)(void* tree);
typedef ZentrovaError* (*ZTXmlTree_CreateProc)(void** tree);
typedef ZentrovaError* (*ZTXmlTree_GetElementCountProc)(void* tree, uint32_t* count);
typedef ZentrovaError* (*ZTXmlTree_GetElementProc)(void* tree, uint32_t index, const char** name,
                                                   const char** value, uint32_t* depth, void* context,
                                                   ZentrovaXmlTreeAttributeProc callback);
typedef ZentrovaError* (*ZTXmlTree_ParseBoolProc)(void* tree, const char* text, uint32_t* value);
typedef ZentrovaError* (*ZTXmlTree_ParseIntProc)(void* tree, const char* text, int32_t* value);
typedef ZentrovaError* (*ZTXmlTree_ParseDoubleProc)(void* tree, const char* text, double* value);

enum {
    ZENTROVA_XML_TREE_DESTROY = 1,
    ZENTROVA_XML_TREE_CREATE = 2,
    ZENTROVA_XML_TREE_GET_ELEMENT_COUNT = 3,
    ZENTROVA_XML_TREE_GET_ELEMENT = 4,
    ZENTROVA_XML_TREE_PARSE_BOOL = 5,
    ZENTROVA_XML_TREE_PARSE_INT = 6,
    ZENTROVA_XML_TREE_PARSE_DOUBLE = 7
};

/* ---- Document packages (main-suite words 7, 8, 9, 17, 18 and suite 4) ---------------- */

/* Open modes: 0 read; 1 create or rewrite (mimetype, proxy marker and the standard folders
 * are written; a zip package then takes its changes at close); 3 mimetype and folders, no
 * marker. A package opened by path in mode 1 is saved by its close: save refuses it. */
enum { ZENTROVA_OPEN_READ = 0, ZENTROVA_OPEN_CREATE = 1, ZENTROVA_OPEN_PREPARE = 3 };

typedef ZentrovaError* (*Zentrova_OpenKVDFileProc)(const char* path, uint32_t mode, void** package,
                                                   void* fileSystemContext, const char* proxyName,
                                                   const ZentrovaFileSystemProcs* fileSystem);
typedef ZentrovaError* (*Zentrova_OpenKVDFileFromContainerProc)(void* containerContext,
                                                                const ZentrovaContainerProcs* container,
                                                                uint32_t mode, void** package, const char* proxyName);
typedef ZentrovaError* (*Zentrova_SaveKVDFileProc)(void* package, const char* target, const char* proxyName,
                                                   const char* dropEntry);
typedef ZentrovaError* (*Zentrova_CloseKVDFileProc)(void* package);

/* Top-level folders (folder index) and settings files (settings index). */
enum {
    ZENTROVA_FOLDER_LIBRARY = 0,         /* "LIBRARY/" */
    ZENTROVA_FOLDER_BIN = 1,             /* "bin/" */
    ZENTROVA_FOLDER_RESERVED = 2,        /* "reserved/" */
    ZENTROVA_FOLDER_SCRIPTS = 3,         /* "scripts/" */
    ZENTROVA_FOLDER_PUBLISHTEMPLATES = 4 /* "publishtemplates/" */
};
enum {
    ZENTROVA_SETTINGS_METADATA = 0, /* "META-INF/metadata.xml" */
    ZENTROVA_SETTINGS_MOBILE = 1,   /* "MobileSettings.xml" */
    ZENTROVA_SETTINGS_PUBLISH = 2   /* "PublishSettings.xml" */
};

/* An item handle points at its table of operations, called with the item first:
 *   const ZentrovaItemOps* ops = *(const ZentrovaItemOps* const*)item;
 *   const char* path = ops->getPath(item);
 * Items from words 7, 10 and 12 belong to the package; those from word 11 to the host,
 * which ends them with destroy. Folder paths end in "/". Sizes are all ones for a folder. */
typedef struct ZentrovaItemOps {
    uint8_t (*isFolder)(void* item);
    const char* (*getPath)(void* item);                       /* valid until the next call */
    uint64_t (*getSize)(void* item);
    uint64_t (*getCompressedSize)(void* item);
    uint8_t (*getModificationTime)(void* item, uint32_t* time); /* MS-DOS date high, time low */
    uint8_t (*getCRC32)(void* item, uint32_t* crc);
    uint8_t (*remove)(void* item);
    void (*finish)(void* item);  /* not for hosts */
    void (*destroy)(void* item);
} ZentrovaItemOps;

/* Flags marked (1 = yes) count only when exactly 1. A stream table argument is the address
 * of the host's pointer to its own table, whose count the host sets (input below 10, output
 * below 7); the library fills that many procedures and the stream context. The host then
 * drives the stream itself and ends it through the table's word 1, which finishes the entry. */
typedef ZentrovaError* (*KVDFile_DestroyProc)(void* package);
typedef ZentrovaError* (*KVDFile_CreateProc)(void* unused, void** package);
typedef ZentrovaError* (*KVDFile_ReadDocumentProc)(void* package, const uint64_t* handlers, const char* name,
                                                   void* context);
typedef ZentrovaError* (*KVDFile_OpenDocumentWriterProc)(void* package, const char* name, uint32_t replace,
                                                         uint32_t compress, void** writer);
/* Words 5, 28 and 33 free the writer in every case. A writer whose output is not whole (it
 * refused a call, its stream or memory failed, or elements are still open) returns its record,
 * or writer code 37, and its part does not become the package's: the package keeps what it
 * held under that name before the writer was opened (nothing, for a new name). */
typedef ZentrovaError* (*KVDFile_CloseDocumentWriterProc)(void* package, void* writer);
typedef ZentrovaError* (*KVDFile_RenameFileProc)(void* package, const char* oldPath, const char* newPath);
typedef ZentrovaError* (*KVDFile_AddLibraryFolderProc)(void* package, const char* name, void** item, uint32_t folder);
typedef ZentrovaError* (*KVDFile_DeleteLibraryFolderProc)(void* package, void* item);
typedef ZentrovaError* (*KVDFile_RenameLibraryFolderProc)(void* package, void* item, const char* newName,
                                                          uint32_t folder);
typedef ZentrovaError* (*KVDFile_CopyLibraryFolderProc)(void* package, void* item, const char* newName,
                                                        void** newItem, uint32_t overwrite, uint32_t folder);
typedef ZentrovaError* (*KVDFile_GetNextItemProc)(void* package, void* previous, void** item, uint32_t folder);
typedef ZentrovaError* (*KVDFile_FindItemProc)(void* package, const char* name, void** item, uint32_t folder);
typedef ZentrovaError* (*KVDFile_OpenFileForReadingProc)(void* package, const char* name, void** stream,
                                                         ZentrovaInputStreamProcs** procs, uint32_t folder);
typedef ZentrovaError* (*KVDFile_OpenItemForReadingProc)(void* package, void* item, void** stream,
                                                         ZentrovaInputStreamProcs** procs);
typedef ZentrovaError* (*KVDFile_OpenFileForWritingProc)(void* package, const char* name, void** stream,
                                                         ZentrovaOutputStreamProcs** procs, uint32_t replace,
                                                         uint32_t compress, uint32_t folder,
                                                         const uint32_t* entryTime, uint32_t streamFlag);
typedef ZentrovaError* (*KVDFile_OpenItemForWritingProc)(void* package, void* item, void** stream,
                                                         ZentrovaOutputStreamProcs** procs, uint32_t compress,
                                                         const uint32_t* entryTime, uint32_t streamFlag);
typedef ZentrovaError* (*KVDFile_OpenSettingsForReadingProc)(void* package, uint32_t settings, void** stream,
                                                             ZentrovaInputStreamProcs** procs);
typedef ZentrovaError* (*KVDFile_OpenSettingsForWritingProc)(void* package, uint32_t settings, void** stream,
                                                             ZentrovaOutputStreamProcs** procs, uint32_t compress,
                                                             const uint32_t* entryTime);

/* The host's reference callbacks (words 20 and 21): count = 3, then found, missing and
 * external, each called with (context, expression index, line, column, value); a word past
 * the count, or null, is not called; a count above 3 is refused. Their statuses are not
 * looked at. */
typedef uint32_t (*KVDFile_ReferenceProc)(void* context, uint32_t index, int64_t line, int64_t column,
                                          const char* text);
typedef struct KVDFileCallbackProcs {
    uint64_t count;
    KVDFile_ReferenceProc found;
    KVDFile_ReferenceProc missing;
    KVDFile_ReferenceProc external;
} KVDFileCallbackProcs;
typedef ZentrovaError* (*KVDFile_CheckReferencesProc)(void* package, void* context, const char* name,
                                                      const KVDFileCallbackProcs* callbacks);
typedef ZentrovaError* (*KVDFile_CheckLibraryReferencesProc)(void* package, void* context, const char* name,
                                                             const KVDFileCallbackProcs* callbacks);
/* Words 22, 24 and 25 return a text held by the package until the same word is called
 * again, or null. */
typedef const char* (*KVDFile_MakeFolderPathProc)(void* package, const char* name, uint32_t folder);
typedef const char* (*KVDFile_PercentEncodeHrefProc)(void* package, const char* text);
typedef const char* (*KVDFile_MakeScriptIdentifierProc)(void* package, const char* name);
typedef ZentrovaError* (*KVDFile_ReadDocumentHeaderProc)(void* package, const char* name, const char** kvdVersion,
                                                         const char** creatorInfo, const char** platform,
                                                         const char** versionInfo, uint32_t* majorVersion,
                                                         uint32_t* minorVersion, uint32_t* buildNumber);
typedef ZentrovaError* (*KVDFile_ReadSettingsTreeProc)(void* package, uint32_t settings, void** tree);
typedef ZentrovaError* (*KVDFile_OpenDocumentWriterWithTLFProc)(void* package, const char* name, uint32_t replace,
                                                                uint32_t compress, void** writer);
typedef ZentrovaError* (*KVDFile_CloseTLFWriterProc)(void* package, void* writer);
typedef ZentrovaError* (*KVDFile_ReadDocumentWithTLFProc)(void* package, const uint64_t* handlers,
                                                          const uint64_t* tlfHandlers, const char* name,
                                                          void* context, void* tlfContext);
typedef ZentrovaError* (*KVDFile_ReadTLFProc)(void* package, const uint64_t* handlers, void* context,
                                              void* streamContext, const ZentrovaInputStreamProcs* stream);
typedef ZentrovaError* (*KVDFile_OpenJSXWriterProc)(void* package, const char* name, uint32_t replace,
                                                   uint32_t compress, void** writer);
typedef ZentrovaError* (*KVDFile_CloseJSXWriterProc)(void* package, void* writer);
typedef ZentrovaError* (*KVDFile_CreateTLFWriterProc)(void* package, void** writer, void* streamContext,
                                                      const ZentrovaOutputStreamProcs* stream,
                                                      uint32_t writeDefaults);

enum {
    ZENTROVA_KVDFILE_DESTROY = 1,
    ZENTROVA_KVDFILE_CREATE = 2,
    ZENTROVA_KVDFILE_READ_DOCUMENT = 3,
    ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER = 4,
    ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER = 5,
    ZENTROVA_KVDFILE_RENAME_FILE = 6,
    ZENTROVA_KVDFILE_ADD_LIBRARY_FOLDER = 7,
    ZENTROVA_KVDFILE_DELETE_LIBRARY_FOLDER = 8,
    ZENTROVA_KVDFILE_RENAME_LIBRARY_FOLDER = 9,
    ZENTROVA_KVDFILE_COPY_LIBRARY_FOLDER = 10,
    ZENTROVA_KVDFILE_GET_NEXT_ITEM = 11,
    ZENTROVA_KVDFILE_FIND_ITEM = 12,
    ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING = 13,
    ZENTROVA_KVDFILE_OPEN_ITEM_FOR_READING = 14,
    ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING = 15,
    ZENTROVA_KVDFILE_OPEN_ITEM_FOR_WRITING = 16,
    ZENTROVA_KVDFILE_RESERVED_17 = 17,
    ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING = 18,
    ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING = 19,
    ZENTROVA_KVDFILE_CHECK_REFERENCES = 20,
    ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES = 21,
    ZENTROVA_KVDFILE_MAKE_FOLDER_PATH = 22,
    ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER = 23,
    ZENTROVA_KVDFILE_PERCENT_ENCODE_HREF = 24,
    ZENTROVA_KVDFILE_MAKE_SCRIPT_IDENTIFIER = 25,
    ZENTROVA_KVDFILE_READ_DOCUMENT_WITH_TLF = 26,
    ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF = 27,
    ZENTROVA_KVDFILE_CLOSE_TLF_WRITER = 28,
    ZENTROVA_KVDFILE_READ_TLF = 29,
    ZENTROVA_KVDFILE_CREATE_TLF_WRITER = 30,
    ZENTROVA_KVDFILE_READ_SETTINGS_TREE = 31,
    ZENTROVA_KVDFILE_OPEN_JSX_WRITER = 32,
    ZENTROVA_KVDFILE_CLOSE_JSX_WRITER = 33
};

/* ---- Exports -------------------------------------------------------------------------- */

ZENTROVA_EXPORT int32_t Zentrova_GetVersion(uint32_t* packed, const char** text, uint32_t* reserved,
                                            const uint32_t** table);
ZENTROVA_EXPORT uint32_t Zentrova_IsInitialized(uint32_t* flag);
ZENTROVA_EXPORT uint32_t Zentrova_GetAPI(int32_t id, const uint64_t** table);

typedef int32_t (*Zentrova_GetVersionFn)(uint32_t*, const char**, uint32_t*, const uint32_t**);
typedef uint32_t (*Zentrova_IsInitializedFn)(uint32_t*);
typedef uint32_t (*Zentrova_GetAPIFn)(int32_t, const uint64_t**);

#ifdef __cplusplus
}
#endif

/* The words and procedure types of the handler tables. */
#include "zentrova_kvd_ops.h"
#include "zentrova_fxg_ops.h"
#include "zentrova_tlf_ops.h"
#include "zentrova_jsx_ops.h"

#endif /* ZENTROVA_H */
