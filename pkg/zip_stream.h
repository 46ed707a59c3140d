// Streams over one zip entry's data: stored bytes as they are, deflated bytes through raw
// inflate and deflate, or the entry's temporary file.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <streambuf>

#include "pkg/codecs.h"
#include "pkg/package.h"

namespace pkg::zip {

class ZipPkgFile;
class ZipPackage;

// The codec state: where the bytes go or come from, the inflater and the zlib deflate stream.
class ZipPkgStreamData {
public:
    // Deflate output goes out in 4096-byte blocks. Inflate input comes in larger blocks: an
    // inflater keeps its window between calls, and feeding it 4 KiB at a time cost about a
    // sixth of the read time against the inflater used directly.
    static constexpr size_t kChunk = 4096;
    static constexpr size_t kInflateChunk = 65536;

    ZipPkgStreamData();
    virtual ~ZipPkgStreamData();

    void open(std::shared_ptr<IPkgFSFile> file, int64_t start, int64_t end, uint32_t method, uint32_t mode);
    int64_t read(char* buffer, int64_t count);
    int64_t write(const char* bytes, int64_t count);
    void deflateChunk(int flush);
    void finishDeflate();
    void close();
    void initInflate();
    void initDeflate();

    // Checks of data read to its end against its central directory record.
    void expect(uint64_t size, uint32_t crc) {
        verify_ = true;
        expectedSize_ = size;
        expectedCrc_ = crc;
    }
    // The same checks for the stored bytes of a raw read: a deflated record's bytes are
    // inflated on the side, only to count them and take their CRC-32.
    void expectRaw(uint32_t recordMethod, uint64_t size, uint32_t crc);
    void stopVerifying() { verify_ = false; }

    std::shared_ptr<IPkgFSFile> file;
    uint32_t method = 0;
    bool plain = false;
    int64_t start = 0;
    int64_t filePosition = 0;
    int64_t end = 0;
    std::unique_ptr<uint8_t[]> input;
    std::unique_ptr<RawInflater> inflater;
    z_stream* deflater = nullptr;
    RawInflater::Step inflateStep = RawInflater::Step::kGoing;
    int deflateResult = Z_OK;
    bool deflateGotInput = false;

private:
    uint32_t readFile(void* buffer, uint32_t count);
    void delivered(const char* bytes, int64_t n);
    void verifyEnd();

    bool seekable_ = false;
    bool verify_ = false;
    uint64_t expectedSize_ = 0;
    uint32_t expectedCrc_ = 0;
    uint64_t produced_ = 0;
    uint32_t crc_ = 0;
    std::unique_ptr<RawInflater> checker_;  // inflates raw deflated bytes for the checks
    bool checkerDone_ = false;
    std::unique_ptr<uint8_t[]> checkBuffer_;
};

class ZipPkgStreamBuf : public std::streambuf {
public:
    ZipPkgStreamBuf(std::shared_ptr<ZipPkgFile> entry, uint32_t mode, bool raw);
    ~ZipPkgStreamBuf() override;

    // Ends the codec; for a write stream settles the sizes. Once only.
    void finish();
    // Detaches from the entry after finishing (the local header brought up to date).
    void detach(class ZipPkgStream* stream);
    // A raw read from the start: its bytes are checked against the record as they pass
    // (a copy of them fails at the first byte that cannot be right, or at their end).
    void checkRawBytes();
    bool active() const { return active_; }
    bool writing() const { return (mode_ & kOpenWrite) != 0; }
    bool temporary() const { return temporary_; }  // on the entry's temporary file
    const std::shared_ptr<ZipPkgFile>& entry() const { return entry_; }

protected:
    std::streamsize xsgetn(char* buffer, std::streamsize count) override;
    int_type underflow() override;
    std::streamsize xsputn(const char* bytes, std::streamsize n) override;
    int_type overflow(int_type c) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type target, std::ios_base::openmode which) override;

private:
    static constexpr int kPutBack = 4;
    static constexpr int kGetArea = 6;
    // Written bytes are gathered into blocks of this size, so that CRC-32, deflate and the
    // file see blocks rather than each small write.
    static constexpr std::streamsize kPutArea = 65536;

    void prepareSeek();
    int64_t logicalPosition() const;
    void keepPutBack(const char* before, const char* delivered, std::streamsize n);
    // Hands the data on: the local header before the first bytes, CRC-32, the codec.
    std::streamsize writeOut(const char* bytes, std::streamsize n);
    // Writes what the put area gathered.
    void flushPut();
    std::unique_ptr<char[]> putArea_;

    ZipPkgStreamData data_;
    std::shared_ptr<ZipPkgFile> entry_;
    uint32_t mode_;
    bool raw_;
    bool active_ = true;
    bool temporary_ = false;
    char area_[kPutBack + kGetArea];
    int64_t position_ = 0;
    int64_t size_ = 0;
    bool headerWritten_ = false;  // a write in place: the local header is out
    int64_t dataEnd_ = 0;         // where the data ended in the output
};

class ZipPkgStream : public BasePkgStream {
public:
    ZipPkgStream(std::shared_ptr<ZipPkgFile> entry, uint32_t mode, bool raw);
    ~ZipPkgStream() override;

    void close() override;
    IPkgFile* getFile() override;
    bool canWriteDirect() override { return true; }
    void writeDirect(const char* bytes, std::streamsize count) override;
    void checkRawBytes();
    // Open, and writing; open, and reading the file's temporary data.
    bool writes() const { return buffer_ && buffer_->active() && buffer_->writing(); }
    bool readsTemporaryData() const {
        return buffer_ && buffer_->active() && !buffer_->writing() && buffer_->temporary();
    }

private:
    std::unique_ptr<ZipPkgStreamBuf> buffer_;
    std::shared_ptr<ZipPkgFile> entry_;
};

}  // namespace pkg::zip
