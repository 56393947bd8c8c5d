// A JPEG file's structure checked at the speed of reading it, without decoding a pixel: the
// segments walked from the start marker to the end marker, each inside the file and the size its
// contents need; the tables, frame and scan headers agreeing with each other; and each scan's
// entropy-coded data run through to the marker that ends it, its restart markers in order and as
// many as its MCUs need. What a reader decodes from a sound file is then what the file codes; only
// damage inside the coded data itself is left to a decoder to find.
#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/number_format.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace pdfwriter::inline writer {

namespace {

constexpr uint8_t SOI = 0xD8, EOI = 0xD9, SOS = 0xDA, DQT = 0xDB, DRI = 0xDD, DHT = 0xC4;
constexpr uint8_t RST0 = 0xD0, RST7 = 0xD7;
constexpr int MAX_COMPONENTS = 4, MAX_TABLES = 4;

bool IsFrameMarker(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != DHT && marker != 0xC8 && marker != 0xCC;
}

// What the walk has learnt so far.
struct Layout {
    bool framed = false;
    JpegFrame frame;
    bool huffman = true, progressive = false, lossless = false;
    std::array<uint8_t, MAX_COMPONENTS> ids{}, quantTables{}, hSampling{}, vSampling{};
    int hMax = 1, vMax = 1;
    std::array<bool, MAX_TABLES> quantDefined{}, dcDefined{}, acDefined{};
    std::array<bool, MAX_COMPONENTS> scanned{};
    int scans = 0;
    int restartInterval = 0;
};

// A fault found at byte `at`: the refusal's text.
std::string Fault(std::string_view kind, std::string_view what, size_t at) {
    std::string text;
    AppendFormatted(text, "%s JPEG file: %s at byte %ld", {kind, what, static_cast<int64_t>(at)});
    return text;
}

std::string Damaged(std::string_view what, size_t at) {
    return Fault("damaged", what, at);
}

std::string Truncated(std::string_view what, size_t at) {
    return Fault("truncated", what, at);
}

// The frame header, the file's only one: a precision its coding process has, a width and a height,
// and one to four distinct components whose sampling factors and table numbers are in range.
std::optional<std::string> ReadFrame(ByteReader& in, size_t at, uint8_t marker, size_t length,
                                     Layout& layout) {
    if (layout.framed) {
        return Damaged("a second frame header", at);
    }
    JpegFrame& frame = layout.frame;
    frame = {marker, in.U8(at + 4), in.U16(at + 7), in.U16(at + 5), in.U8(at + 9)};
    if (length < 8 || frame.components < 1 || frame.components > MAX_COMPONENTS ||
        length != 8u + 3u * frame.components) {
        return Damaged("a frame header whose length does not fit its components", at);
    }
    layout.lossless = marker == 0xC3 || marker == 0xC7 || marker == 0xCB || marker == 0xCF;
    const bool precisionKnown = layout.lossless ? frame.precision >= 2 && frame.precision <= 16
                                                : frame.precision == 8 || frame.precision == 12;
    if (!precisionKnown || frame.width == 0) {
        return Damaged("a frame header with a sample precision or width of none", at);
    }
    if (frame.height == 0) {
        return Damaged("a frame header without a height (one given after the scan is not taken)",
                       at);
    }
    for (int c = 0; c < frame.components; ++c) {
        const size_t entry = at + 10 + 3 * static_cast<size_t>(c);
        layout.ids[c] = in.U8(entry);
        layout.hSampling[c] = in.U8(entry + 1) >> 4;
        layout.vSampling[c] = in.U8(entry + 1) & 0x0F;
        layout.quantTables[c] = in.U8(entry + 2);
        for (int other = 0; other < c; ++other) {
            if (layout.ids[other] == layout.ids[c]) {
                return Damaged("a frame header naming a component twice", at);
            }
        }
        if (layout.hSampling[c] < 1 || layout.hSampling[c] > 4 || layout.vSampling[c] < 1 ||
            layout.vSampling[c] > 4 || layout.quantTables[c] >= MAX_TABLES) {
            return Damaged("a frame header with a sampling factor or table out of range", at);
        }
        layout.hMax = std::max<int>(layout.hMax, layout.hSampling[c]);
        layout.vMax = std::max<int>(layout.vMax, layout.vSampling[c]);
    }
    layout.framed = true;
    layout.huffman = marker < 0xC8;
    layout.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    return std::nullopt;
}

// Huffman tables: each a class and number, sixteen counts and as many values as they add up to.
std::optional<std::string> ReadHuffmanTables(ByteReader& in, size_t at, size_t length,
                                             Layout& layout) {
    size_t p = at + 4;
    const size_t end = at + 2 + length;
    while (p < end) {
        const uint8_t classAndNumber = in.U8(p);
        const int tableClass = classAndNumber >> 4, number = classAndNumber & 0x0F;
        size_t values = 0;
        for (size_t i = 1; i <= 16; ++i) {
            values += in.U8(p + i);
        }
        if (tableClass > 1 || number >= MAX_TABLES || values > 256 || p + 17 + values > end) {
            return Damaged("a Huffman table segment that does not hold the tables it counts", at);
        }
        (tableClass == 0 ? layout.dcDefined : layout.acDefined)[number] = true;
        p += 17 + values;
    }
    return std::nullopt;
}

// Quantisation tables: each a precision and number, then 64 values of 8 or 16 bits.
std::optional<std::string> ReadQuantTables(ByteReader& in, size_t at, size_t length,
                                           Layout& layout) {
    size_t p = at + 4;
    const size_t end = at + 2 + length;
    while (p < end) {
        const int precision = in.U8(p) >> 4, number = in.U8(p) & 0x0F;
        const size_t size = 1 + 64 * (precision == 0 ? 1 : 2);
        if (precision > 1 || number >= MAX_TABLES || p + size > end) {
            return Damaged("a quantisation table segment that does not hold the tables it counts",
                           at);
        }
        layout.quantDefined[number] = true;
        p += size;
    }
    return std::nullopt;
}

// The number of MCUs a scan of the components `members` (frame indexes) codes: the interleaved
// ones' MCUs cover the image in blocks of the largest sampling; a single component's are its own
// 8 x 8 blocks.
int64_t McuCount(const Layout& layout, const std::vector<int>& members) {
    const int64_t width = layout.frame.width, height = layout.frame.height;
    const auto up = [](int64_t a, int64_t b) { return (a + b - 1) / b; };
    if (members.size() > 1) {
        return up(width, 8 * layout.hMax) * up(height, 8 * layout.vMax);
    }
    const int c = members.front();
    return up(up(width * layout.hSampling[c], layout.hMax), 8) *
           up(up(height * layout.vSampling[c], layout.vMax), 8);
}

// The scan header: its components, each of the frame and scanned with tables defined before it,
// and the spectral selection and approximation its coding process allows. The frame indexes of
// its components in `members`.
std::optional<std::string> ReadScanHeader(ByteReader& in, size_t at, size_t length, Layout& layout,
                                          std::vector<int>& members) {
    if (!layout.framed) {
        return Damaged("a scan before the frame header", at);
    }
    const int count = in.U8(at + 4);
    if (count < 1 || count > layout.frame.components || length != 6u + 2u * count) {
        return Damaged("a scan header whose length does not fit its components", at);
    }
    const size_t tail = at + 5 + 2 * static_cast<size_t>(count);
    const int start = in.U8(tail), end = in.U8(tail + 1);
    const int high = in.U8(tail + 2) >> 4, low = in.U8(tail + 2) & 0x0F;
    bool sound = true;
    if (layout.progressive) {
        sound = start <= end && end <= 63 && (start == 0) == (end == 0) &&
                (start == 0 || count == 1) && high <= 13 && low <= 13;
    } else if (!layout.lossless) {
        sound = start == 0 && end == 63 && high == 0 && low == 0;
    }
    if (!sound) {
        return Damaged("a scan header whose coefficients do not fit the frame's coding", at);
    }
    members.clear();
    for (int i = 0; i < count; ++i) {
        const size_t entry = at + 5 + 2 * static_cast<size_t>(i);
        const uint8_t id = in.U8(entry);
        const int dc = in.U8(entry + 1) >> 4, ac = in.U8(entry + 1) & 0x0F;
        int c = 0;
        while (c < layout.frame.components && layout.ids[c] != id) {
            ++c;
        }
        if (c == layout.frame.components ||
            std::find(members.begin(), members.end(), c) != members.end()) {
            return Damaged("a scan of a component the frame does not have", at);
        }
        members.push_back(c);
        if (!layout.lossless && !layout.quantDefined[layout.quantTables[c]]) {
            return Damaged("a scan before the quantisation table it needs", at);
        }
        // Progressive DC refinements read no table; AC scans no DC table, DC scans no AC one.
        const bool needsDc = !layout.progressive || (start == 0 && high == 0);
        const bool needsAc = !layout.lossless && (!layout.progressive || start > 0);
        if (layout.huffman && ((needsDc && (dc >= MAX_TABLES || !layout.dcDefined[dc])) ||
                               (needsAc && (ac >= MAX_TABLES || !layout.acDefined[ac])))) {
            return Damaged("a scan before the Huffman table it needs", at);
        }
        layout.scanned[c] = true;
    }
    ++layout.scans;
    return std::nullopt;
}

// Runs through the entropy-coded data from `at` to the marker that ends it, whose place it leaves
// in `at`: stuffed zeros and restart markers belong to the data, in order and one between each
// `layout.restartInterval` MCUs of the `mcus` the scan codes.
std::optional<std::string> SkipScanData(std::span<const uint8_t> file, size_t& at,
                                        const Layout& layout, int64_t mcus) {
    const size_t start = at;
    int64_t restarts = 0;
    for (;;) {
        const void* found = std::memchr(file.data() + at, 0xFF, file.size() - at);
        if (found == nullptr) {
            return Truncated("the scan's data runs to the end of the file from its start", start);
        }
        size_t mark = static_cast<size_t>(static_cast<const uint8_t*>(found) - file.data());
        while (mark + 1 < file.size() && file[mark + 1] == 0xFF) { // fill bytes before a marker
            ++mark;
        }
        if (mark + 1 >= file.size()) {
            return Truncated("the scan's data runs to the end of the file from its start", start);
        }
        const uint8_t next = file[mark + 1];
        if (next == 0) {
            at = mark + 2;
            continue;
        }
        if (next >= RST0 && next <= RST7) {
            if (layout.restartInterval == 0 || next != RST0 + restarts % 8) {
                return Damaged("a restart marker out of order", mark);
            }
            ++restarts;
            at = mark + 2;
            continue;
        }
        if (mark == start) {
            return Damaged("a scan without coded data", start);
        }
        if (layout.restartInterval > 0 && !layout.lossless &&
            restarts != (mcus + layout.restartInterval - 1) / layout.restartInterval - 1) {
            return Damaged("a scan with more or fewer restart markers than its MCUs need", start);
        }
        at = mark;
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> JpegStructureFault(std::span<const uint8_t> file) {
    ByteReader in(file);
    if (file.size() < 4 || file[0] != 0xFF || file[1] != SOI) {
        return Damaged("no start-of-image marker", 0);
    }
    Layout layout;
    std::vector<int> members;
    size_t at = 2;
    for (;;) {
        if (at >= file.size()) {
            return Truncated("no end-of-image marker", at);
        }
        if (file[at] != 0xFF) {
            return Damaged("bytes that are no marker where a segment must begin", at);
        }
        while (at + 1 < file.size() && file[at + 1] == 0xFF) { // fill bytes before a marker
            ++at;
        }
        if (at + 1 >= file.size()) {
            return Truncated("no end-of-image marker", at);
        }
        const uint8_t marker = file[at + 1];
        if (marker == EOI) {
            break;
        }
        if (marker == 0 || marker == SOI || marker == 0x01 || (marker >= RST0 && marker <= RST7)) {
            return Damaged("a marker out of place", at);
        }
        if (!in.Has(at + 2, 2)) {
            return Truncated("a segment cut short", at);
        }
        const size_t length = in.U16(at + 2);
        if (length < 2) {
            return Damaged("a segment length shorter than its own two bytes", at);
        }
        if (!in.Has(at + 2, length)) {
            return Truncated("a segment running past the end of the file", at);
        }
        std::optional<std::string> fault;
        if (IsFrameMarker(marker)) {
            fault = ReadFrame(in, at, marker, length, layout);
        } else if (marker == DHT) {
            fault = ReadHuffmanTables(in, at, length, layout);
        } else if (marker == DQT) {
            fault = ReadQuantTables(in, at, length, layout);
        } else if (marker == DRI) {
            layout.restartInterval = in.U16(at + 4);
            fault = length == 4
                        ? std::nullopt
                        : std::optional(Damaged("a restart interval of another length", at));
        } else if (marker == SOS) {
            fault = ReadScanHeader(in, at, length, layout, members);
        }
        if (fault) {
            return fault;
        }
        at += 2 + length;
        if (marker == SOS) {
            if (auto data = SkipScanData(file, at, layout, McuCount(layout, members))) {
                return data;
            }
        }
    }
    if (!layout.framed) {
        return Damaged("an end marker before any frame header", at);
    }
    if (layout.scans == 0) {
        return Damaged("an end marker before any scan", at);
    }
    for (int c = 0; c < layout.frame.components; ++c) {
        if (!layout.scanned[c]) {
            return Damaged("an end marker before every component was scanned", at);
        }
    }
    return std::nullopt;
}

} // namespace pdfwriter::inline writer
