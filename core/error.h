// Error record, library exception, message tables and the entry shell.
#pragma once

#include <cstdint>
#include <exception>

#include "zentrova.h"
#include "zentrova_values.hpp"

namespace zent {

class exception : public std::exception {
public:
    ~exception() override {}
    const char* what() const noexcept override { return "zent::exception"; }
};

// The library's exception: one unsigned 32-bit code, thrown by value.
class error : public exception {
public:
    explicit error(uint32_t c) : code(c) {}
    ~error() override {}
    const char* what() const noexcept override { return "zent::error"; }
    uint32_t code;
};

// Thrown as plain values by some readers and encoders.
enum CZentrova_FXGReader_ErrorCode : uint32_t { kFXGChecksumNotAvailable = 28 };
enum CZentrova_Export_ErrorCode : uint32_t { kExportInvalidValue = 7 };

// Error categories (message tables).
enum : uint64_t {
    kCategoryParser = 0,
    kCategoryReader = 1,   // FXG and TLF readers
    kCategoryWriter = 2,
    kCategoryDocument = 3,  // document reader and package
    kCategoryGeneral = 4,
};

// The constant text of (category, code), or null for an unknown pair.
const char* GetErrorText(uint32_t category, int32_t code);
// The text of a category's unknown error ("Unknown reader error", "Generic parser error
// message", ...): for a record whose code has no text of its own, never null.
const char* GetGenericErrorText(uint64_t category);

// Fill a record's category, code and severity and the code's message; the other fields are
// left alone.
void SetError(xqvs::QVSError& record, uint64_t category, int64_t code, uint64_t severity);

// Record an error in a writer's record. Among warnings the first is kept and later ones
// are counted; an error of severity 2 or 3 replaces a held warning (keeping the repeat
// count); once an error of severity 2 or 3 is held, later ones are only counted.
xqvs::QVSError* SetWriterError(xqvs::QVSError* record, int32_t code, uint32_t severity);

// A warning (severity 1) under a code that otherwise always refuses, with its own text (a
// constant of the library's): a write that went on where the code would have stopped it.
// Kept and counted as SetWriterError keeps and counts warnings.
xqvs::QVSError* SetWriterWarning(xqvs::QVSError* record, int32_t code, const char* text);

// The same for a call that an exception ended: never below severity 2 (3 where the code
// has no severity of its own above 1), since the call stopped somewhere in its work and the
// writer cannot go on from there; a held warning is replaced.
xqvs::QVSError* SetWriterFailure(xqvs::QVSError* record, int32_t code);

// When the condition fails: record the code, and throw zent::error(code) when the record
// now holds an error of severity 2 or 3.
void CheckWriterCondition(bool condition, xqvs::QVSError* record, int32_t code);

// The static unknown-exception record {4, 2, severity 3}.
xqvs::QVSError* UnknownExceptionRecord();

// The entry shell: runs the body, returns its record; a thrown record pointer is returned
// as it is; anything else gives the unknown-exception record. Nothing crosses the boundary.
template <class Body>
inline ZentrovaError* EntryShell(Body&& body) noexcept {
    try {
        return reinterpret_cast<ZentrovaError*>(body());
    } catch (xqvs::QVSError* record) {
        return reinterpret_cast<ZentrovaError*>(record);
    } catch (...) {
        xqvs::QVSError* r = UnknownExceptionRecord();
        r->category = kCategoryGeneral;
        r->code = 2;
        r->severity = 3;
        return reinterpret_cast<ZentrovaError*>(r);
    }
}

inline ZentrovaError* ToC(xqvs::QVSError* r) { return reinterpret_cast<ZentrovaError*>(r); }

}  // namespace zent
