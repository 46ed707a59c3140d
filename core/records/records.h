// The document, frame, element, item, inverse-kinematics, TLF text-object, sound-envelope
// and FXG group attribute records. Every member and its default comes from the lists in
// records.def; RecordTraits<Record> gives the descriptor rows and the field visitor.
//
// Records own no memory: texts are borrowed pointers, valid as long as the text they point
// at (during a handler call, the attribute values of the element). Copying is member by
// member.
#pragma once

#include <type_traits>

#include "core/records/real.h"
#include "core/records/record_fields.h"
#include "core/records/records.def"
#include "core/vocab/vocab.h"

namespace zent {

// The base of the document record (it adds nothing of its own).
class CKVCoreDocAttributes {
public:
    virtual ~CKVCoreDocAttributes() {}
};

#define ZR_RECORD_BODY(Record, LIST) \
public:                              \
    ~Record() override {}            \
    LIST(ZR_MEMBER_F, ZR_MEMBER_N)

#define ZR_ROOT_RECORD_BODY(Record, LIST) \
public:                                   \
    virtual ~Record() {}                  \
    LIST(ZR_MEMBER_F, ZR_MEMBER_N)

class CKVDocumentAttributes : public CKVCoreDocAttributes {
    ZR_RECORD_BODY(CKVDocumentAttributes, ZR_FIELDS_CKVDocumentAttributes)
    explicit CKVDocumentAttributes(const char* version = nullptr) { kvdVersion = version; }
};

class CKVDocumentAttributes2 : public CKVDocumentAttributes {
    ZR_RECORD_BODY(CKVDocumentAttributes2, ZR_FIELDS_CKVDocumentAttributes2)
    explicit CKVDocumentAttributes2(const char* version = nullptr) : CKVDocumentAttributes(version) {}
};

class CKVDocumentAttributes3 : public CKVDocumentAttributes2 {
    ZR_RECORD_BODY(CKVDocumentAttributes3, ZR_FIELDS_CKVDocumentAttributes3)
    explicit CKVDocumentAttributes3(const char* version = nullptr) : CKVDocumentAttributes2(version) {}
};

class CKVAccessAttribGroup {
    ZR_ROOT_RECORD_BODY(CKVAccessAttribGroup, ZR_FIELDS_CKVAccessAttribGroup)
};

class CKVFrameAttributes {
    ZR_ROOT_RECORD_BODY(CKVFrameAttributes, ZR_FIELDS_CKVFrameAttributes)
};

class CKVElementAttrs {
    ZR_ROOT_RECORD_BODY(CKVElementAttrs, ZR_FIELDS_CKVElementAttrs)
};

class CKVDDOMItem {
    ZR_ROOT_RECORD_BODY(CKVDDOMItem, ZR_FIELDS_CKVDDOMItem)
};

class CKVDDOMMediaItem : public CKVDDOMItem {
    ZR_RECORD_BODY(CKVDDOMMediaItem, ZR_FIELDS_CKVDDOMMediaItem)
};

class CKVItemPropsAtts {
    ZR_ROOT_RECORD_BODY(CKVItemPropsAtts, ZR_FIELDS_CKVItemPropsAtts)
};

class CKVDDOMTextAbstract {
    ZR_ROOT_RECORD_BODY(CKVDDOMTextAbstract, ZR_FIELDS_CKVDDOMTextAbstract)
};

class CKVTLFTextObject {
    ZR_ROOT_RECORD_BODY(CKVTLFTextObject, ZR_FIELDS_CKVTLFTextObject)
};

class CKVIKTree {
    ZR_ROOT_RECORD_BODY(CKVIKTree, ZR_FIELDS_CKVIKTree)
};

class CKVIKNode {
    ZR_ROOT_RECORD_BODY(CKVIKNode, ZR_FIELDS_CKVIKNode)
};

class CKVIKContour {
    ZR_ROOT_RECORD_BODY(CKVIKContour, ZR_FIELDS_CKVIKContour)
};

class CKVIKState {
    ZR_ROOT_RECORD_BODY(CKVIKState, ZR_FIELDS_CKVIKState)
};

class CKVSoundEnvelopePointAttrs {
    ZR_ROOT_RECORD_BODY(CKVSoundEnvelopePointAttrs, ZR_FIELDS_CKVSoundEnvelopePointAttrs)
};

class CFXGGroupAttributes {
    ZR_ROOT_RECORD_BODY(CFXGGroupAttributes, ZR_FIELDS_CFXGGroupAttributes)
    // The id text that stands for "no id".
    static constexpr const char* kNoId = "undefined";
    bool hasId() const { return id && std::strcmp(id, kNoId) != 0; }
};

// A record class of the same kind; nothing builds one.
class CKVGradientFilterExtras {
public:
    virtual ~CKVGradientFilterExtras() {}
};

#undef ZR_RECORD_BODY
#undef ZR_ROOT_RECORD_BODY

template <>
struct RecordTraits<CKVCoreDocAttributes> : RecordTraits<NoRecordBase> {};

ZR_DOCUMENT_RECORDS(ZR_RECORD_TRAITS)

}  // namespace zent
