// One definition of every record: the binding's public header, the test kit's recorders and
// the library's own record headers compile together, and what one side builds the other
// reads field for field.
#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"
#include "host/fxg_recorder.h"
#include "host/jsx_recorder.h"
#include "host/kvd_recorder.h"
#include "zentrova_binding.hpp"

namespace {

TEST(OneDefinition, BindingAndLibraryRecordsAreTheSameClasses) {
    zent::CKVElementAttrs element;
    element.name = "shape";
    element.privateDataID = 7;
    std::string visited;
    zent::VisitRecordFields(element, [&](const zent::RecordField& f, const auto&) { visited += std::string(f.field) + " "; });
    EXPECT_EQ(visited, "name locked selected isInBackground cacheAsBitmap referenceID privateDataID ");

    zent::CKVDDOMTextAbstract text;
    text.element = element;
    EXPECT_STREQ(text.element.name, "shape");
    EXPECT_EQ(zent::RecordTraits<zent::CKVDDOMTextAbstract>::kCount, 11u);

    const ZTRealRecord flat = zent::RecordFromReal(zent::CZTReal(2.5, "2.50"));
    EXPECT_EQ(zent::RealFromRecord(flat).getText(), flat.text);

    xqvs::QVSError record;
    record.code = 4;
    record.clear();
    EXPECT_EQ(record.code, 0);
    static_assert(sizeof(xqvs::QVSError) == sizeof(ZentrovaError), "the C and C++ records are one");
}

}  // namespace
