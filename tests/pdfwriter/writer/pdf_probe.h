#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Reading back what the writer produced: streams inflated, outside tools run.
namespace pdfwriter::inline writer::test {

// Every stream of the file, decompressed, in file order.
std::vector<std::string> InflatedStreams(const std::string& pdf);

// The content streams (those of objects whose dictionary has /Filter /FlateDecode and no /Type)
// joined in file order.
std::string PageContent(const std::string& pdf);

// The text of object `number` between "N 0 obj\n" and its "endobj\n", found through the
// cross-reference table; empty when absent.
std::string ObjectText(const std::string& pdf, long number);

// A stream object found through the cross-reference table: its number, its /Length and /Length1
// entries as written ("812", "9 0 R"; empty when absent) and its bytes between the "stream" line
// and "endstream".
struct StreamObject {
    long number = 0;
    std::string length, length1;
    std::string data;
};
std::vector<StreamObject> StreamObjects(const std::string& pdf);

// The entry `key` ("/Contents") of each page object as written up to the end of its line, in
// object number order.
std::vector<std::string> PageEntries(const std::string& pdf, const std::string& key);

// `data` inflated, or "<not inflatable>".
std::string Inflated(const std::string& data);

// The 32 hexadecimal digits of both halves of the trailer's /ID.
std::pair<std::string, std::string> FileIdHalves(const std::string& pdf);

// How many times `what` stands in `text`, overlapping ones counted.
size_t Occurrences(const std::string& text, const std::string& what);

// The page count pdfinfo reports, or -1.
int PdfInfoPages(const std::filesystem::path& file);

// Runs a program; its standard output, and its exit code in `exitCode`.
std::string Run(const std::string& program, const std::vector<std::string>& args,
                int* exitCode = nullptr);

// pdffonts' columns type, encoding, embedded, subset and unicode for the font `name` in its
// `listing`, each column's words one space apart; empty when the font is not listed.
std::string FontLine(const std::string& listing, const std::string& name);

// The six capital letters pdffonts lists before "+`face`" for a font embedded as a subset in its
// `listing`, or empty.
std::string SubsetTag(const std::string& listing, const std::string& face);

// qpdf --check passes without warnings.
bool QpdfChecks(const std::filesystem::path& file, const std::string& password = {});

// Image files made with the real encoders. A 4-component JPEG is CMYK (or YCCK) with the Adobe
// segment the encoder writes for it instead of JFIF.
std::string EncodeJpeg(int width, int height, int components, bool jfif = true, bool ycck = false,
                       bool progressive = false);
// The same with the encoder's quality (0: its default, 75) and a restart marker after every
// `restartRows` rows of MCUs (0: none) as well; made a row at a time, so a large one costs the
// memory of its file.
struct JpegOptions {
    int width = 0, height = 0, components = 3;
    bool jfif = true, ycck = false, progressive = false;
    int quality = 0;
    int restartRows = 0;
};
std::string EncodeJpeg(const JpegOptions& options);
std::string EncodePng(int width, int height, int colorType, int bitDepth);
// An 8-bit PNG of `samples`, rows top first, each pixel's samples in the colour type's order.
std::string EncodePngSamples(int width, int height, int colorType, const std::string& samples);
// A PNG of `rows` as the format stores them (samples of `bitDepth` bits, 16-bit ones high byte
// first), with the palette `paletteRgb` (red, green, blue of each entry) and the opacity of its
// first entries `paletteAlpha` (tRNS) when they are not empty.
std::string EncodePngRows(int width, int height, int colorType, int bitDepth,
                          const std::string& rows, const std::string& paletteRgb = {},
                          const std::string& paletteAlpha = {});

// A rendered page: RGB samples, rows top first.
struct Raster {
    int width = 0, height = 0;
    std::string rgb;
    // The pixel at column `x`, row `y` (0, 0, 0 outside).
    std::array<uint8_t, 3> At(int x, int y) const;
};
enum class Renderer { Poppler, Mupdf };
// Page `page` of `pdf` at `dpi`, drawn by pdftoppm or by mutool draw; empty when it fails.
Raster RenderPage(const std::filesystem::path& pdf, int dpi, Renderer renderer, int page = 1);

} // namespace pdfwriter::inline writer::test
