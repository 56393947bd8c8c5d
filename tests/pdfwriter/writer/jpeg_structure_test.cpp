// The structure of JPEG files checked without decoding them: files libjpeg wrote pass, and each
// kind of damage is refused with its reason and the byte where it was found, worked out from where
// the damage was made.
#include "pdfwriter/writer/image_readers.h"
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <gtest/gtest.h>

namespace {

using pdfwriter::writer::test::Bytes;

// Where marker `code` first stands in `jpeg`, from `from` on.
size_t MarkerAt(const std::string& jpeg, char code, size_t from = 0) {
    return jpeg.find(std::string("\xFF") + code, from);
}

std::string At(const std::string& reason, size_t at) {
    return reason + " at byte " + std::to_string(at);
}

TEST(JpegStructure, FilesAsEncodersWriteThemAreSound) {
    const struct {
        const char* what;
        std::string jpeg;
    } sound[] = {
        {"baseline RGB", pdfwriter::writer::test::EncodeJpeg(40, 24, 3)},
        {"baseline grey", pdfwriter::writer::test::EncodeJpeg(40, 24, 1)},
        {"progressive", pdfwriter::writer::test::EncodeJpeg(40, 24, 3, true, false, true)},
        {"CMYK", pdfwriter::writer::test::EncodeJpeg(40, 24, 4)},
        {"with an Exif segment",
         pdfwriter::writer::test::WithExif(pdfwriter::writer::test::EncodeJpeg(40, 24, 3, false))},
        {"with restart markers",
         pdfwriter::writer::test::EncodeJpeg({.width = 40, .height = 40, .restartRows = 1})},
        {"progressive with restart markers",
         pdfwriter::writer::test::EncodeJpeg(
             {.width = 40, .height = 40, .progressive = true, .restartRows = 1})},
    };
    for (const auto& c : sound) {
        EXPECT_EQ(pdfwriter::JpegStructureFault(Bytes(c.jpeg)), std::nullopt) << c.what;
    }
}

struct Damage {
    const char* what;
    std::string jpeg;
    std::string reason;
};

std::vector<Damage> Damages() {
    const std::string ok = pdfwriter::writer::test::EncodeJpeg(40, 24, 3);
    const size_t jfif = MarkerAt(ok, '\xE0');
    const size_t frame = MarkerAt(ok, '\xC0');
    const size_t table = MarkerAt(ok, '\xC4', frame);
    const size_t scan = MarkerAt(ok, '\xDA');
    const size_t data = scan + 2 + 12; // three components: a header of 12 bytes after the marker
    const size_t afterJfif = jfif + 2 + 16;

    std::string longTable = ok;
    ++longTable[table + 3]; // one byte more than its tables hold: the next marker's first byte
    std::string fourComponents = ok;
    fourComponents[frame + 9] = 4;
    std::string unknownComponent = ok;
    unknownComponent[scan + 5] = 9;
    std::string noHuffmanTables = ok;
    for (size_t at = MarkerAt(ok, '\xC4'); at < scan; at = MarkerAt(ok, '\xC4', at + 1)) {
        noHuffmanTables[at + 1] = '\xFE'; // each table a comment
    }
    const std::string frameSegment = ok.substr(frame, 2 + 17);

    const std::string restarts =
        pdfwriter::writer::test::EncodeJpeg({.width = 40, .height = 40, .restartRows = 1});
    const size_t restartScan = MarkerAt(restarts, '\xDA');
    const size_t restartData = restartScan + 2 + 12;
    const size_t firstRestart = MarkerAt(restarts, '\xD0', restartData);
    std::string misnumbered = restarts;
    misnumbered[firstRestart + 1] = '\xD1';
    // Cut at the first restart marker and ended: 40 x 40 pixels in MCUs of 16 x 16 are 3 rows of 3,
    // a restart interval each, which need 2 restart markers between them; none is left.
    const std::string cutAtRestart = restarts.substr(0, firstRestart) + "\xFF\xD9";

    return {
        {"no start marker", "\xFF\xE0" + ok.substr(2),
         "damaged JPEG file: no start-of-image marker at byte 0"},
        {"truncated in its coded data", ok.substr(0, data + 40),
         At("truncated JPEG file: the scan's data runs to the end of the file from its start",
            data)},
        {"without its end marker", ok.substr(0, ok.size() - 2),
         At("truncated JPEG file: the scan's data runs to the end of the file from its start",
            data)},
        {"truncated in a table", ok.substr(0, table + 10),
         At("truncated JPEG file: a segment running past the end of the file", table)},
        {"truncated after a segment", ok.substr(0, afterJfif),
         At("truncated JPEG file: no end-of-image marker", afterJfif)},
        {"a segment length of 1", pdfwriter::writer::test::WithBogusMarkerLength(ok),
         At("damaged JPEG file: a segment length shorter than its own two bytes", table)},
        {"a table segment one byte too long", longTable,
         At("damaged JPEG file: a Huffman table segment that does not hold the tables it counts",
            table)},
        {"garbage after the header", ok.substr(0, afterJfif) + "garbage" + ok.substr(afterJfif),
         At("damaged JPEG file: bytes that are no marker where a segment must begin", afterJfif)},
        {"a missing scan", ok.substr(0, scan) + "\xFF\xD9",
         At("damaged JPEG file: an end marker before any scan", scan)},
        {"a frame header counting four components", fourComponents,
         At("damaged JPEG file: a frame header whose length does not fit its components", frame)},
        {"a second frame header",
         ok.substr(0, frame + frameSegment.size()) + frameSegment +
             ok.substr(frame + frameSegment.size()),
         At("damaged JPEG file: a second frame header", frame + frameSegment.size())},
        {"a scan of a component the frame lacks", unknownComponent,
         At("damaged JPEG file: a scan of a component the frame does not have", scan)},
        {"no Huffman tables", noHuffmanTables,
         At("damaged JPEG file: a scan before the Huffman table it needs", scan)},
        {"a scan without data", ok.substr(0, data) + "\xFF\xD9",
         At("damaged JPEG file: a scan without coded data", data)},
        {"a restart marker out of order", misnumbered,
         At("damaged JPEG file: a restart marker out of order", firstRestart)},
        {"coded data cut at a restart marker", cutAtRestart,
         At("damaged JPEG file: a scan with more or fewer restart markers than its MCUs need",
            restartData)},
    };
}

// A file cut anywhere short of its end is refused, whatever it was cut in: a segment, the coded
// data, a restart marker or the end marker itself.
TEST(JpegStructure, EveryTruncationIsRefused) {
    const std::string files[] = {
        pdfwriter::writer::test::EncodeJpeg(40, 24, 3),
        pdfwriter::writer::test::EncodeJpeg(
            {.width = 40, .height = 40, .progressive = true, .restartRows = 1}),
    };
    for (const std::string& jpeg : files) {
        for (size_t length = 0; length < jpeg.size(); ++length) {
            EXPECT_TRUE(pdfwriter::JpegStructureFault(Bytes(jpeg.substr(0, length))).has_value())
                << "cut at " << length << " of " << jpeg.size();
        }
    }
}

TEST(JpegStructure, EachDamageIsRefusedWithItsReason) {
    for (const Damage& d : Damages()) {
        EXPECT_EQ(pdfwriter::JpegStructureFault(Bytes(d.jpeg)).value_or("sound"), d.reason)
            << d.what;
    }
}

} // namespace
