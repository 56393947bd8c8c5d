// Images drawn again: the compressed samples are kept and written again as they are, so the
// document is the one compressing them anew would give; shared, one XObject serves every page.
#include "pdfwriter/writer/image_cache.h"
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <iterator>
#include <set>
#include <sstream>
#include <zlib.h>

namespace {

using pdfwriter::ImageCache;

std::vector<uint8_t> Samples(size_t count, uint8_t seed) {
    std::vector<uint8_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<uint8_t>(i * seed + i / 7);
    }
    return samples;
}

// The samples as zlib compresses them at level 6 in one call: what an image stream holds.
std::string ZlibLevel6(const std::vector<uint8_t>& samples) {
    uLongf size = compressBound(samples.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, samples.data(), samples.size(), 6);
    out.resize(size);
    return out;
}

// The raw bytes of every image XObject stream, in file order.
std::vector<std::string> ImageStreams(const std::string& pdf) {
    std::vector<std::string> streams;
    for (size_t at = pdf.find("/Subtype /Image"); at != std::string::npos;
         at = pdf.find("/Subtype /Image", at + 1)) {
        size_t start = pdf.find(">>\nstream\n", at) + 10;
        streams.push_back(pdf.substr(start, pdf.find("endstream\n", start) - start));
    }
    return streams;
}

class ImageRepeatTest : public WriterTest {};

TEST_F(ImageRepeatTest, ImagesDrawnAgainAreWrittenAsCompressingThemAnewWould) {
    const auto logo = Samples(40 * 30 * 3, 13);
    const auto other = Samples(40 * 30 * 3, 29);
    auto bmp = dir / "logo.bmp";
    tests::support::WriteFile(bmp, pdfwriter::writer::test::TwoByTwoBmp());
    const std::vector<uint8_t> bmpSamples(
        pdfwriter::writer::test::kTopRedGreenBottomBlueWhite.begin(),
        pdfwriter::writer::test::kTopRedGreenBottomBlueWhite.end());
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(writer->NewPage(595, 842));
        EXPECT_TRUE(writer->ImageOutMem(10, 10, logo.data(), 40, 30));
        EXPECT_TRUE(writer->ImageOutMem(100, 10, other.data(), 40, 30));
        EXPECT_TRUE(writer->ImageOut(200, 10, bmp));
        writer->EndPage();
    }
    std::string pdf = Finish();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    std::vector<std::string> streams = ImageStreams(pdf);
    ASSERT_EQ(streams.size(), 9u); // one XObject per call, as without the cache
    const std::vector<uint8_t>* drawn[] = {&logo, &other, &bmpSamples};
    for (size_t i = 0; i < streams.size(); ++i) {
        EXPECT_EQ(streams[i], ZlibLevel6(*drawn[i % 3])) << "image " << i;
    }
}

TEST_F(ImageRepeatTest, SharedImagesDrawOneXObjectOnEveryPage) {
    writer->SetShareImages(true);
    const auto logo = Samples(20 * 10 * 3, 13);
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(writer->NewPage(595, 842));
        EXPECT_TRUE(writer->ImageOutMem(10, 10, logo.data(), 20, 10));
        EXPECT_TRUE(writer->ImageOutMem(100, 10, logo.data(), 20, 10, 2, 2));
        writer->EndPage();
    }
    std::string pdf = Finish();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    EXPECT_EQ(ImageStreams(pdf).size(), 1u);
    // pdfimages lists each use with the image's object number: six uses of one object.
    std::string list = pdfwriter::writer::test::Run("pdfimages", {"-list", path().string()});
    std::istringstream lines(list);
    std::string line;
    std::getline(lines, line); // column names
    std::getline(lines, line); // rule
    std::set<std::string> objects;
    int uses = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        ASSERT_GE(words.size(), 12u) << line;
        objects.insert(words[10]); // the "object" column
        ++uses;
    }
    EXPECT_EQ(uses, 6) << list;
    EXPECT_EQ(objects.size(), 1u) << list;
}

TEST(ImageCache, FindsOnlyTheSameSourceAndKeepsTheNewestWithinItsBound) {
    ImageCache cache;
    auto first = Samples(300, 3);
    cache.Add({false, first, 10, 10, 3, pdfwriter::PreparedImage{}, 0});
    EXPECT_NE(cache.FindSamples(first, 10, 10, 3), nullptr);
    auto changed = first;
    changed[299] ^= 1;
    EXPECT_EQ(cache.FindSamples(changed, 10, 10, 3), nullptr);
    EXPECT_EQ(cache.FindSamples(first, 20, 5, 3), nullptr); // the same bytes in another shape
    EXPECT_EQ(cache.FindFile(first), nullptr);              // samples are not a file's bytes
    for (uint8_t seed = 10; seed < 10 + ImageCache::MAX_ENTRIES; ++seed) {
        cache.Add({true, Samples(300, seed), 10, 10, 3, pdfwriter::PreparedImage{}, seed});
    }
    // Sixteen entries added after the first: the first is the one dropped.
    EXPECT_EQ(cache.FindSamples(first, 10, 10, 3), nullptr);
    EXPECT_NE(cache.FindFile(Samples(300, 10 + ImageCache::MAX_ENTRIES - 1)), nullptr);
    EXPECT_TRUE(ImageCache::Keeps(ImageCache::MAX_BYTES));
    EXPECT_FALSE(ImageCache::Keeps(ImageCache::MAX_BYTES + 1));
}

// A JPEG file that goes into the document as it is is read again whenever it is drawn again:
// the cache holds none of its bytes, and knows it by those bytes alone.
TEST(ImageCache, AJpegPassedThroughIsHeldAsItsDigestAndFoundByItsBytes) {
    ImageCache cache;
    const auto jpeg = Samples(500, 7);
    pdfwriter::PreparedImage passed;
    passed.jpeg = true;
    passed.compressed = jpeg;
    ImageCache::Entry* kept = cache.Add({true, jpeg, 0, 0, 0, passed, 0});
    EXPECT_TRUE(kept->source.empty());
    EXPECT_TRUE(kept->image.compressed.empty());
    EXPECT_EQ(cache.FindFile(jpeg), kept);
    auto changed = jpeg;
    changed[0] ^= 1;
    EXPECT_EQ(cache.FindFile(changed), nullptr); // the same length, another digest
    auto longer = jpeg;
    longer.push_back(0);
    EXPECT_EQ(cache.FindFile(longer), nullptr);
    // A JPEG decoded and stored otherwise keeps its source to be known by.
    pdfwriter::PreparedImage decoded;
    decoded.compressed = Samples(200, 9);
    ImageCache::Entry* other = cache.Add({true, changed, 0, 0, 0, decoded, 1});
    EXPECT_EQ(other->source, changed);
    EXPECT_EQ(cache.FindFile(changed), other);
    EXPECT_EQ(cache.FindFile(jpeg), kept);
}

} // namespace
