/*
 * Carries the bytes of one zip entry between a caller and a file, as a standard C++ stream. A
 * ZipPkgStream owns a ZipPkgStreamBuf, which picks the entry's temporary file or the archive
 * itself and passes bytes to a ZipPkgStreamData, where they are stored, deflated or inflated at a
 * file position it tracks itself. Reads of archive data are counted and summed against the size
 * and CRC-32 of the record. Writes into the archive put the local header ahead of the first data
 * byte. Closing runs finish, which flushes and fixes the sizes, and then detach, which completes
 * the header and lets go of the entry.
 */
#include "pkg/zip_stream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "pkg/errors.h"
#include "pkg/zip_package.h"

namespace pkg::zip {

namespace {

constexpr uInt kMaxZlibCount = 1u << 30;  // the codecs count in 32 bits; larger requests go in steps

// Called from inside zlib, which is C code: a failed allocation has to come back as a null
// pointer, not as an exception, hence the nothrow form. The division rejects a product that would
// not fit in size_t before it is computed.
voidpf Allocate(voidpf, uInt items, uInt size) {
    if (size != 0 && items > SIZE_MAX / size) return Z_NULL;
    return ::operator new(static_cast<size_t>(items) * size, std::nothrow);
}

void Free(voidpf, voidpf address) { ::operator delete(address); }

z_stream* NewZlibStream() {
    auto* s = new z_stream;
    std::memset(s, 0, sizeof *s);
    s->zalloc = Allocate;
    s->zfree = Free;
    s->opaque = Z_NULL;
    return s;
}

uint32_t Crc(uint32_t crc, const char* bytes, int64_t n) {
    return n > 0 ? Crc32(crc, bytes, static_cast<uint64_t>(n)) : crc;
}

// An offset or size that cannot be a position in a file.
constexpr uint64_t kMaxPosition = static_cast<uint64_t>(INT64_MAX) / 2;

}  // namespace

// ---- codec state ------------------------------------------------------------------------------

ZipPkgStreamData::ZipPkgStreamData() {}

// Only releases the codec. Compressed bytes zlib still holds are dropped here; it is close() that
// writes them out.
ZipPkgStreamData::~ZipPkgStreamData() {
    if (deflater) {
        deflateEnd(deflater);
        delete deflater;
    }
}

// Arms the check for a reader that takes the record's bytes as they are stored. The promised size
// and CRC-32 describe the uncompressed data, so stored bytes can be summed directly, while
// deflated ones need a second inflater whose output is only counted.
void ZipPkgStreamData::expectRaw(uint32_t recordMethod, uint64_t size, uint32_t crc) {
    if (recordMethod != kMethodStored && recordMethod != kMethodDeflated) return;  // nothing to check with
    expect(size, crc);
    if (recordMethod != kMethodDeflated) return;
    checker_ = std::make_unique<RawInflater>();
    checkBuffer_.reset(new uint8_t[kInflateChunk]);
}

void ZipPkgStreamData::initInflate() {
    inflater = std::make_unique<RawInflater>();
    inflateStep = RawInflater::Step::kGoing;
    if (!input) input.reset(new uint8_t[kInflateChunk]);
}

void ZipPkgStreamData::initDeflate() {
    z_stream* s = NewZlibStream();
    // Negative window bits make zlib produce bare deflate data without its own header and checksum
    // trailer, which is the form a zip record holds.
    if (deflateInit2(s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        delete s;
        ThrowPackage(kPkgCompress);
    }
    // Assigned only after a successful init, because the destructor and close() call deflateEnd on
    // whatever deflater points to.
    deflater = s;
}

void ZipPkgStreamData::open(std::shared_ptr<IPkgFSFile> f, int64_t s, int64_t e, uint32_t m, uint32_t mode) {
    file = std::move(f);
    seekable_ = file->canSeek();
    start = s;
    end = e;
    filePosition = s;
    method = m;
    // Data inside an archive follows a local header of at least 30 bytes, so a start of 0 means a
    // file that holds the bytes by themselves, such as a temporary one. Such a file gets no codec,
    // and its running out of bytes is an ordinary end, not an error.
    plain = s == 0;
    if (mode & kOpenWrite) {
        if (mode & kOpenRead) ThrowPackage(kPkgNotImplemented);
        if (method == kMethodDeflated && start != 0) initDeflate();
    } else if (method == kMethodDeflated && start != 0) {
        initInflate();
    }
}

uint32_t ZipPkgStreamData::readFile(void* buffer, uint32_t count) {
    // The file object is shared with other users that may have moved its position, so a seekable
    // file is set to this stream's own filePosition before each read. The caller advances
    // filePosition by the count returned.
    if (seekable_) file->seek(filePosition, 0);
    const uint32_t n = file->read(buffer, count);
    // Zip data the central directory promises but the file does not hold.
    if (n == 0 && count > 0 && !plain) ThrowPackageIO(kPkgReadFile);
    return n;
}

// Takes each run of bytes just read into the running size and CRC-32. It depends on seeing the
// data once, in order and from the start, which is why seeking calls stopVerifying.
void ZipPkgStreamData::delivered(const char* bytes, int64_t n) {
    if (!verify_ || n <= 0) return;
    if (!checker_) {
        produced_ += static_cast<uint64_t>(n);
        crc_ = Crc(crc_, bytes, n);
    } else {
        // Raw deflated bytes: what they inflate to is counted, then thrown away. The inflater
        // is asked again while it fills the buffer: output it holds back is counted too.
        checker_->give(bytes, static_cast<uint32_t>(n));  // reads come in steps below 2^30
        bool full = false;
        while ((checker_->inputLeft() > 0 || full) && !checkerDone_) {
            uint32_t out = 0;
            const RawInflater::Step step =
                checker_->inflate(checkBuffer_.get(), static_cast<uint32_t>(kInflateChunk), out);
            // A completely filled buffer may mean that more output is waiting although the input
            // is used up. If 10 input bytes expand to three buffers' worth, full keeps the loop
            // going after the input has reached zero.
            full = out == kInflateChunk;
            produced_ += out;
            crc_ = Crc(crc_, reinterpret_cast<const char*>(checkBuffer_.get()), out);
            if (step == RawInflater::Step::kEnded) {
                checkerDone_ = true;
            } else if (step == RawInflater::Step::kCorrupt ||
                       (step == RawInflater::Step::kStarved && checker_->inputLeft() > 0)) {
                verify_ = false;
                ThrowPackageIO(kPkgReadFile);
            } else if (step == RawInflater::Step::kStarved) {
                break;  // the next bytes of the read go on
            }
            // Once more has come out than the record promises the outcome is settled, so the rest
            // is not inflated and the test after the loop throws.
            if (produced_ > expectedSize_) break;
        }
        // The bytes belong to the caller's buffer, so the checker is left without input between
        // calls.
        checker_->give(nullptr, 0);
    }
    if (produced_ > expectedSize_) {
        verify_ = false;
        ThrowPackageIO(kPkgReadFile);
    }
}

// Runs at most once: verify_ is cleared before the comparison, so a failure is reported a single
// time and later reads at the end pass through. For raw deflated data the deflate stream must also
// have reached its own end, not just the right byte count.
void ZipPkgStreamData::verifyEnd() {
    if (!verify_) return;
    verify_ = false;
    if (produced_ != expectedSize_ || crc_ != expectedCrc_ || (checker_ && !checkerDone_))
        ThrowPackageIO(kPkgReadFile);
}

int64_t ZipPkgStreamData::read(char* buffer, int64_t count) {
    if (!file) return 0;
    if (plain || method == kMethodStored) {
        // Never reads past end, and may return less than count. With end 1038, filePosition 1030
        // and count 100, n is 8. A position beyond end makes n negative, which counts as the end
        // of the data.
        const int64_t n = std::min(count, end - filePosition);
        if (n < 1) {
            // No bytes left, none at all for an empty record: the end still has to match
            // the size and CRC-32 the record promises.
            if (count > 0) verifyEnd();
            return 0;
        }
        const uint32_t asked = static_cast<uint32_t>(std::min<int64_t>(n, kMaxZlibCount));
        const uint32_t k = readFile(buffer, asked);
        filePosition += k;
        delivered(buffer, k);
        // Checked together with the last bytes, so a caller who reads exactly the record's size
        // and never asks for more still learns of a mismatch.
        if (filePosition >= end) verifyEnd();
        return k;
    }
    if (count <= 0 || inflateStep == RawInflater::Step::kEnded) return 0;
    // A corrupt stream stays corrupt: after the failure below, every further read that asks for
    // bytes throws again instead of continuing from a broken state.
    if (inflateStep != RawInflater::Step::kGoing || !inflater) ThrowPackage(kPkgDecompress);
    const uint32_t space = static_cast<uint32_t>(std::min<int64_t>(count, kMaxZlibCount));
    uint32_t done = 0;
    while (done < space) {
        // Compressed data is fetched only when the inflater has used up the previous piece, since
        // input is one buffer that the next read overwrites.
        if (inflater->inputLeft() == 0 && end - filePosition > 0) {
            const uint32_t n = static_cast<uint32_t>(std::min<int64_t>(kInflateChunk, end - filePosition));
            const uint32_t k = readFile(input.get(), n);
            filePosition += k;
            inflater->give(input.get(), k);
        }
        uint32_t produced = 0;
        inflateStep = inflater->inflate(buffer + done, space - done, produced);
        done += produced;
        if (inflateStep == RawInflater::Step::kEnded) break;
        if (inflateStep != RawInflater::Step::kGoing) {
            // Corrupt data, or data that ends before the deflate stream does (all of it was
            // given, and the inflater wants more).
            inflateStep = RawInflater::Step::kCorrupt;
            ThrowPackage(kPkgDecompress);
        }
    }
    delivered(buffer, done);
    // When the caller's space runs out just before the end marker is seen, the end is found by the
    // next call, which then delivers 0 bytes and makes the check.
    if (inflateStep == RawInflater::Step::kEnded) verifyEnd();
    return done;
}

int64_t ZipPkgStreamData::write(const char* bytes, int64_t n) {
    if (!file) return 0;
    if (method != kMethodDeflated || !deflater) {
        if (seekable_) file->seek(filePosition, 0);
        int64_t done = 0;
        while (done < n) {
            const uint32_t step = static_cast<uint32_t>(std::min<int64_t>(n - done, kMaxZlibCount));
            file->write(bytes + done, step);
            done += step;
        }
        filePosition += n;
        // A writer that went back and overwrote earlier bytes must not shorten the data, so end
        // only grows here.
        end = std::max(end, filePosition);
        return n;
    }
    int64_t taken = 0;
    // Input goes in steps of at most 2^30 bytes because avail_in is 32 bits wide: 2^30 + 5 bytes
    // take one full step and one of 5. If deflate stops with an error, taken falls short of n, and
    // writeOut turns that into an exception.
    while (taken < n && deflateResult == Z_OK) {
        const uInt step = static_cast<uInt>(std::min<int64_t>(n - taken, kMaxZlibCount));
        deflater->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes + taken));
        deflater->avail_in = step;
        if (step > 0) deflateGotInput = true;
        while (deflater->avail_in > 0 && deflateResult == Z_OK) deflateChunk(Z_NO_FLUSH);
        taken += step - deflater->avail_in;
        if (deflater->avail_in > 0) break;
    }
    deflater->next_in = Z_NULL;
    deflater->avail_in = 0;
    return taken;
}

// Makes one deflate call and writes what came out, if anything. The result stays in deflateResult,
// which ends the loops of write and finishDeflate as soon as it is no longer Z_OK; after Z_FINISH
// that is normally Z_STREAM_END.
void ZipPkgStreamData::deflateChunk(int flush) {
    uint8_t out[kChunk];
    deflater->next_out = out;
    deflater->avail_out = sizeof out;
    deflateResult = deflate(deflater, flush);
    const uint32_t produced = static_cast<uint32_t>(sizeof out - deflater->avail_out);
    if (produced > 0) {
        if (seekable_) file->seek(filePosition, 0);
        file->write(out, produced);
        filePosition += produced;
        end = filePosition;
    }
}

void ZipPkgStreamData::finishDeflate() {
    deflater->next_in = Z_NULL;
    deflater->avail_in = 0;
    if (seekable_) file->seek(filePosition, 0);
    while (deflateResult == Z_OK) deflateChunk(Z_FINISH);
}

void ZipPkgStreamData::close() {
    int first = Z_OK;
    inflater.reset();
    if (deflater) {
        std::exception_ptr failure;
        try {
            // The deflate tail is written only if some input arrived. An entry that got no bytes
            // therefore keeps a data length of zero rather than holding an empty deflate stream.
            if (deflateResult == Z_OK && deflateGotInput) finishDeflate();
        } catch (...) {
            failure = std::current_exception();
        }
        const int r = deflateEnd(deflater);
        delete deflater;
        deflater = nullptr;
        // The codec has been freed by now and the file is let go too, so a failed write leaks
        // neither before it reaches the caller.
        if (failure) {
            file.reset();
            std::rethrow_exception(failure);
        }
        // deflateEnd answers Z_DATA_ERROR when a stream is dropped unfinished. That is expected
        // for an entry without input and is ignored there, but counts as a failure otherwise.
        if (r != Z_OK && !(r == Z_DATA_ERROR && !deflateGotInput) && first == Z_OK) first = r;
    }
    file.reset();
    if (first != Z_OK) ThrowPackage(kPkgCloseFile);
}

// ---- stream buffer -----------------------------------------------------------------------------

ZipPkgStreamBuf::ZipPkgStreamBuf(std::shared_ptr<ZipPkgFile> e, uint32_t mode, bool raw)
    : entry_(std::move(e)), mode_(mode), raw_(raw) {
    ZipPkgFile& entry = *entry_;
    ZipPackage& p = entry.zip();
    // An empty get area, placed behind a gap of kPutBack bytes where already delivered characters
    // are kept for putback.
    setg(area_ + kPutBack, area_ + kPutBack, area_ + kPutBack);
    const bool write = writing();
    if (write) {
        putArea_.reset(new char[kPutArea]);
        setp(putArea_.get(), putArea_.get() + kPutArea);
    }
    if (write) {
        // Only one entry at a time can be written straight into the output. A writer uses the
        // temporary file when the package is not being updated, or while another entry holds the
        // in-place slot.
        temporary_ = !p.updating() || (p.inPlaceEntry() && p.inPlaceEntry() != &entry);
    } else {
        temporary_ = !raw && entry.hasTempData() && entry.tempKind() != ZipPkgFile::kTempFilling;
    }
    // Temporary files hold uncompressed data, and raw streams pass the record's bytes through
    // unchanged, so neither needs a codec.
    const uint32_t method = temporary_ || raw ? kMethodStored : entry.getCompression();

    if (temporary_) {
        std::shared_ptr<IPkgFSFile> t = entry.getTempFile(false);
        if (!t) ThrowPackage(kPkgIllegalState);
        if (!t->canSeek()) ThrowPackage(kPkgUnsupported);
        t->seek(0, 2);
        size_ = t->tell();
        data_.open(t, 0, size_, kMethodStored, mode);
        return;
    }

    const std::shared_ptr<IPkgFSFile>& f = write ? p.output() : p.getPackageFile();
    const ZpCentralDirEntry* c = write ? entry.newCentral_.get() : entry.currentCentral_.get();
    const ZpLocalFileEntry* l = write ? entry.newLocal_.get() : entry.currentLocal_.get();
    if (!f || !c || !l) ThrowPackage(kPkgIllegalState);
    if (c->localHeaderOffset64 > kMaxPosition || c->compressedSize64 > kMaxPosition) ThrowPackageIO(kPkgReadFile);
    // The data begins after the fixed 30 bytes, the name and the extra field. The lengths come
    // from the local header because its extra field can differ from the central one. Offset 1000,
    // an 8-byte name and no extra field give 1038.
    const int64_t start =
        static_cast<int64_t>(c->localHeaderOffset64) + kLocalHeaderSize + l->nameLength + l->extraLength;
    int64_t end = start;
    if (write) {
        if (mode & kOpenRead) ThrowPackage(kPkgNotImplemented);
        size_ = 0;
        // A raw writer sees only compressed bytes and cannot sum the original ones, so it takes
        // the CRC-32 it was told. Otherwise the sum starts at 0 and writeOut extends it.
        entry.newCentral_->crc32 = raw ? entry.crcHint_ : 0;
    } else {
        const uint64_t uncompressed = c->uncompressedSize64 != 0 ? c->uncompressedSize64 : entry.sizeHint_;
        size_ = static_cast<int64_t>(raw ? c->compressedSize64 : std::min<uint64_t>(uncompressed, INT64_MAX));
        end = start + static_cast<int64_t>(c->compressedSize64);
        if (!raw) data_.expect(c->uncompressedSize64, c->crc32);
    }
    data_.open(f, start, end, method, mode);
}

ZipPkgStreamBuf::~ZipPkgStreamBuf() {}

void ZipPkgStreamBuf::checkRawBytes() {
    // The check needs the whole record from its first byte, so it is not started once anything has
    // been read. Writers and temporary files have no record to compare with.
    if (!raw_ || writing() || temporary_ || position_ != 0) return;
    const ZpCentralDirEntry& c = *entry_->currentCentral_;
    data_.expectRaw(c.method, c.uncompressedSize64, c.crc32);
}

void ZipPkgStreamBuf::keepPutBack(const char* before, const char* delivered, std::streamsize n) {
    // The last bytes handed out stay available to putback, up to four; before marks the end
    // of what was handed out earlier.
    char keep[kPutBack];
    int k = 0;
    if (n < kPutBack) {
        // Fewer than kPutBack new bytes are topped up with older ones. With a kPutBack of 4, one
        // new byte keeps up to three from before; four or more new bytes replace them all.
        const std::streamsize old = std::min<std::streamsize>(before - eback(), kPutBack - n);
        for (std::streamsize i = old; i > 0; --i) keep[k++] = *(before - i);
    }
    const std::streamsize take = std::min<std::streamsize>(n, kPutBack);
    for (std::streamsize i = take; i > 0; --i) keep[k++] = delivered[n - i];
    // Collected in keep first because the older bytes lie in area_ itself and would be
    // overwritten. They are placed so that the last one sits directly below gptr.
    std::memcpy(area_ + kPutBack - k, keep, static_cast<size_t>(k));
    setg(area_ + kPutBack - k, area_ + kPutBack, area_ + kPutBack);
}

std::streamsize ZipPkgStreamBuf::xsgetn(char* buffer, std::streamsize count) {
    if (!active_ || writing() || count <= 0) return 0;
    const char* before = gptr();
    std::streamsize done = std::min<std::streamsize>(egptr() - gptr(), count);
    if (done > 0) {
        std::memcpy(buffer, gptr(), static_cast<size_t>(done));
        gbump(static_cast<int>(done));
    }
    // What the get area could not supply is read straight into the caller's buffer.
    while (done < count) {
        const int64_t k = data_.read(buffer + done, count - done);
        if (k < 1) break;
        position_ += k;
        done += k;
    }
    if (done > 0) keepPutBack(before, buffer, done);
    return done;
}

ZipPkgStreamBuf::int_type ZipPkgStreamBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!active_ || writing()) return traits_type::eof();
    const std::streamsize old = std::min<std::streamsize>(gptr() - eback(), kPutBack);
    // Slides the last consumed characters to just below the place where the new data lands. Source
    // and target can overlap, hence memmove.
    std::memmove(area_ + kPutBack - old, gptr() - old, static_cast<size_t>(old));
    const int64_t n = data_.read(area_ + kPutBack, kGetArea);
    if (n < 1) {
        setg(area_ + kPutBack - old, area_ + kPutBack, area_ + kPutBack);
        return traits_type::eof();
    }
    position_ += n;
    setg(area_ + kPutBack - old, area_ + kPutBack, area_ + kPutBack + n);
    return traits_type::to_int_type(area_[kPutBack]);
}

std::streamsize ZipPkgStreamBuf::xsputn(const char* bytes, std::streamsize n) {
    if (!active_ || !writing() || n <= 0) return 0;
    if (n <= epptr() - pptr()) {
        std::memcpy(pptr(), bytes, static_cast<size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    flushPut();
    // Blocks at least as large as the put area skip it. The flush above has to come first, or they
    // would overtake smaller writes still waiting there.
    if (n >= kPutArea) return writeOut(bytes, n);
    std::memcpy(pptr(), bytes, static_cast<size_t>(n));
    pbump(static_cast<int>(n));
    return n;
}

void ZipPkgStreamBuf::flushPut() {
    const std::streamsize n = pptr() - pbase();
    if (n <= 0) return;
    // The area is free again whatever happens to its bytes: a failure is not written twice.
    setp(putArea_.get(), putArea_.get() + kPutArea);
    writeOut(putArea_.get(), n);
}

// Empties the put area into data_, but does not force out bytes the deflater is holding; those
// wait for more input or for close().
int ZipPkgStreamBuf::sync() {
    if (writing() && active_) flushPut();
    return 0;
}

std::streamsize ZipPkgStreamBuf::writeOut(const char* bytes, std::streamsize n) {
    if (!temporary_) {
        ZipPkgFile& e = *entry_;
        ZipPackage& p = e.zip();
        // The header is delayed until the first data byte. data_.start was computed from the name
        // and extra lengths of newLocal_, so those lengths must not change between the constructor
        // and this point.
        if (!headerWritten_ && n > 0) {
            IPkgFSFile& out = *p.output();
            if (out.canSeek()) out.seek(static_cast<int64_t>(e.newCentral_->localHeaderOffset64), 0);
            p.writeLocalHeader(*e.newLocal_, out);
            headerWritten_ = true;
        }
        // Summed over the bytes as the caller gave them, before data_.write deflates them, because
        // the record's CRC-32 covers the uncompressed data.
        if (!raw_) e.newCentral_->crc32 = Crc(e.newCentral_->crc32, bytes, n);
    }
    const int64_t k = data_.write(bytes, n);
    position_ += k;
    size_ = std::max(size_, position_);
    if (k < n) ThrowPackage(kPkgDeflateWrite);
    return k;
}

ZipPkgStreamBuf::int_type ZipPkgStreamBuf::overflow(int_type c) {
    // An eof argument carries no character to store; not_eof reports success without flushing.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (!active_ || !writing()) return traits_type::eof();
    flushPut();
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// position_ counts bytes taken from data_, including those still unread in the get area. After 100
// bytes were fetched and 30 consumed, the result is 100 - 70 = 30. Bytes waiting in the put area
// are not counted, so writers flush before asking.
int64_t ZipPkgStreamBuf::logicalPosition() const { return position_ - (egptr() - gptr()); }

void ZipPkgStreamBuf::prepareSeek() {
    if (temporary_ || data_.method == kMethodStored) return;
    if (writing()) ThrowPackage(kPkgUnsupported);
    ZipPkgFile& e = *entry_;
    // A deflated entry is copied out once, uncompressed, and read from there.
    if (!e.hasTempData()) e.extractToTemp();
    std::shared_ptr<IPkgFSFile> t = e.getTempFile(false);
    if (!t || !t->canSeek()) ThrowPackage(kPkgUnsupported);
    // The archive reader is given up only after the copy exists and can seek; a failure above
    // leaves it as it was.
    data_.close();
    t->seek(0, 2);
    const int64_t length = t->tell();
    // The expected size and CRC-32 were being matched against one run through the archive data,
    // which ends here.
    data_.stopVerifying();
    data_.open(t, 0, length, kMethodStored, kOpenRead);
    size_ = length;
    temporary_ = true;
}

ZipPkgStreamBuf::pos_type ZipPkgStreamBuf::seekoff(off_type offset, std::ios_base::seekdir origin,
                                                   std::ios_base::openmode) {
    if (!active_) return pos_type(off_type(-1));
    if (writing()) flushPut();
    const int64_t current = logicalPosition();
    int64_t target = 0;
    if (origin == std::ios_base::beg) {
        target = offset;
        // A seek that goes nowhere returns before prepareSeek. Asking for the position therefore
        // works on a deflated writer, and does not unpack a deflated entry that is being read.
        if (target == current) return pos_type(current);
    } else if (origin == std::ios_base::cur) {
        if (offset == 0) return pos_type(current);
        target = current + offset;
    } else if (origin == std::ios_base::end) {
        // Must come before size_ is used: for a deflated entry size_ may rest on a hint until the
        // copy has been made and measured.
        prepareSeek();
        target = size_ + offset;
    } else {
        ThrowPackage(kPkgBadArgument);
    }
    prepareSeek();
    return seekpos(pos_type(target), std::ios_base::in);
}

ZipPkgStreamBuf::pos_type ZipPkgStreamBuf::seekpos(pos_type target, std::ios_base::openmode) {
    if (!active_) return pos_type(off_type(-1));
    if (writing()) flushPut();
    const int64_t t = static_cast<int64_t>(target);
    if (t < 0) return pos_type(off_type(-1));
    if (t == logicalPosition()) return target;
    prepareSeek();
    data_.stopVerifying();  // the bytes are no longer read in one run from the start
    position_ = t;
    data_.filePosition = data_.start + t;
    // Buffered characters belong to the old position. Emptying the get area also makes
    // logicalPosition equal to the new position_.
    setg(area_ + kPutBack, area_ + kPutBack, area_ + kPutBack);
    return target;
}

void ZipPkgStreamBuf::finish() {
    if (!active_) return;
    try {
        // The put area must be emptied before data_ closes, since closing ends the deflate stream;
        // only then is data_.end final. A failure in either also leaves the buffer inactive, so
        // nothing more is written through it.
        if (writing()) flushPut();
        data_.close();
    } catch (...) {
        active_ = false;
        throw;
    }
    active_ = false;
    if (!writing()) return;
    ZipPkgFile& e = *entry_;
    if (temporary_) {
        e.setSize(static_cast<uint64_t>(data_.end - data_.start));
        return;
    }
    ZipPackage& p = e.zip();
    uint64_t u = static_cast<uint64_t>(size_);
    // For raw compressed data size_ counts compressed bytes, so the uncompressed size has to come
    // from the hint. If 400 raw bytes were written for a hint of 1000, the sizes passed on are
    // 1000 and 400. An entry without bytes keeps 0.
    if (raw_ && e.getCompression() != kMethodStored && size_ >= 1) u = e.sizeHint_;
    e.setFinalSizes(u, static_cast<uint64_t>(data_.end - data_.start), raw_);
    // An entry without any data never reached writeOut's header step, so its header is written now
    // and its data ends where the header does.
    if (!headerWritten_) {
        IPkgFSFile& out = *p.output();
        if (out.canSeek()) out.seek(static_cast<int64_t>(e.newCentral_->localHeaderOffset64), 0);
        p.writeLocalHeader(*e.newLocal_, out);
        headerWritten_ = true;
        dataEnd_ = out.tell();
    } else {
        dataEnd_ = data_.end;
    }
}

// Completes the archive record and then removes the stream from the entry. Failures are held back
// until the end, so that the stream is unregistered and the temporary file dealt with even when
// the header could not be completed; the first failure is the one rethrown.
void ZipPkgStreamBuf::detach(ZipPkgStream* stream) {
    ZipPkgFile& e = *entry_;
    std::exception_ptr failure;
    try {
        if (writing() && !temporary_ && e.newCentral_ && e.newLocal_) {
            ZipPackage& p = e.zip();
            if (p.inPlaceEntry() == &e) p.setInPlaceEntry(nullptr);
            if (p.getOption(kOptionCrcPolicy) == 5) e.newCentral_->crc32 = 0;
            IPkgFSFile& out = *p.output();
            const bool cannotSeek = !out.canSeek();
            const bool changed = UpdateLocalHeader(*e.newLocal_, cannotSeek, *e.newCentral_);
            if (e.newLocal_->flags & kFlagDescriptor) {
                // The descriptor follows directly behind the data. An output that cannot seek is
                // already there.
                if (!cannotSeek) out.seek(dataEnd_, 0);
                WriteDescriptor(*e.newLocal_, out);
            }
            // Values learned while writing are patched into the header already on file, which
            // needs seeking back; otherwise the header stays as first written.
            if (changed && !cannotSeek) {
                out.seek(static_cast<int64_t>(e.newCentral_->localHeaderOffset64), 0);
                PatchHeader(*e.newLocal_, out);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Has to precede hasStreams below, or this stream would count itself and the temporary file
    // would never be closed.
    e.removeStream(stream);
    // The file's streams share its temporary file: the last one closes it. A writer before
    // then flushes it, so that data that did not reach the file fails this close.
    try {
        if (!e.hasStreams()) {
            e.closeTempFile();
            e.dropRetiredTempData();
        } else if (writing()) {
            e.flushTempFile();
        }
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
}

// ---- stream ------------------------------------------------------------------------------------

ZipPkgStream::ZipPkgStream(std::shared_ptr<ZipPkgFile> entry, uint32_t mode, bool raw) : entry_(entry) {
    buffer_ = std::make_unique<ZipPkgStreamBuf>(std::move(entry), mode, raw);
    // Attaching a buffer also clears the badbit that a stream without one carries. With that bit
    // still set, turning on exceptions for it would throw at once, so the order matters.
    rdbuf(buffer_.get());
    // Failures of the entry's data (integrity, codec, file) reach the caller as they are.
    exceptions(std::ios_base::badbit);
}

// A destructor must not throw, so failures are swallowed here. Callers who need to know whether
// the data was written completely have to call close() themselves.
ZipPkgStream::~ZipPkgStream() {
    try {
        close();
    } catch (...) {
    }
}

// Detaching happens even when finishing failed, since the entry must not keep a pointer to a
// closed stream. The first failure wins and is thrown last; a second call finds no buffer and
// returns.
void ZipPkgStream::close() {
    if (!buffer_) return;
    std::exception_ptr failure;
    if (buffer_->active()) {
        try {
            buffer_->finish();
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            buffer_->detach(this);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    // Removing the buffer sets badbit, which would throw while the exception mask is still on.
    exceptions(std::ios_base::goodbit);
    rdbuf(nullptr);
    buffer_.reset();
    if (failure) std::rethrow_exception(failure);
}

// The pointer is borrowed: entry_ keeps the entry alive as long as this stream exists, even after
// close().
IPkgFile* ZipPkgStream::getFile() { return entry_.get(); }

void ZipPkgStream::checkRawBytes() {
    if (buffer_) buffer_->checkRawBytes();
}

// Goes to the buffer directly, so exceptions pass unchanged and the stream's state bits are
// neither consulted nor set.
void ZipPkgStream::writeDirect(const char* bytes, std::streamsize count) {
    if (!buffer_) ThrowPackage(kPkgIllegalState);
    buffer_->sputn(bytes, count);
}

}  // namespace pkg::zip
