/*
 * Reads back the PDF text the writer produced and the output of outside tools, and makes image
 * files for the writer to embed. Streams are found by the literal marker ">>\nstream\n" and
 * inflated with zlib. Numbered objects are found through the cross-reference table that the last
 * "startxref" points to. ObjectTexts walks object numbers from 1 up to the first unreadable one
 * and feeds StreamObjects and PageEntries. Run wraps platform::RunProcess and is shared by the
 * pdfinfo, qpdf, pdftoppm and mutool helpers, while EncodeJpeg and EncodePngRows drive libjpeg and
 * libpng into memory.
 */
#include "tests/pdfwriter/writer/pdf_probe.h"

#include "platform/system/process.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace pdfwriter::inline writer::test {

namespace {

// Inflates a zlib stream that starts at `start` and may run to the end of the string. inflate
// stops at the stream's own end marker, so trailing bytes such as "endstream" are never consumed.
// Only Z_STREAM_END counts as success, so a truncated or corrupt stream yields the placeholder
// rather than partial output.
std::string Inflate(const std::string& pdf, size_t start) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.data() + start));
    z.avail_in = static_cast<uInt>(pdf.size() - start);
    std::string out;
    char chunk[16384];
    int result = Z_OK;
    // Any result other than Z_OK ends the loop, whether the stream ended, needs more input or
    // failed.
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        // Appending after every call, including the one that returns Z_STREAM_END, keeps the last
        // chunk's output.
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? out : "<not inflatable>";
}

} // namespace

std::vector<std::string> InflatedStreams(const std::string& pdf) {
    std::vector<std::string> streams;
    for (size_t at = pdf.find(">>\nstream\n"); at != std::string::npos;
         at = pdf.find(">>\nstream\n", at + 1)) {
        // The marker is 10 bytes long, so at + 10 is the first data byte. Every stream is tried,
        // and those that are not zlib data come back as "<not inflatable>". Searching again from
        // at + 1 finds each marker once.
        streams.push_back(Inflate(pdf, at + 10));
    }
    return streams;
}

std::string PageContent(const std::string& pdf) {
    std::string content;
    for (size_t at = pdf.find(">>\nstream\n"); at != std::string::npos;
         at = pdf.find(">>\nstream\n", at + 1)) {
        // The dictionary runs from the nearest " obj\n" before the marker, so `header` holds only
        // this object's entries.
        size_t dict = pdf.rfind(" obj\n", at);
        std::string header = pdf.substr(dict, at - dict);
        // Page content must be flate-compressed and carry neither /Type nor /Length1, which leaves
        // out typed streams and TrueType font programs.
        if (header.find("/Filter /FlateDecode") != std::string::npos &&
            header.find("/Type") == std::string::npos &&
            header.find("/Length1") == std::string::npos) {
            content += Inflate(pdf, at + 10);
        }
    }
    return content;
}

std::string ObjectText(const std::string& pdf, long number) {
    // Found through the cross-reference table the trailer points to: a search for "N 0 obj" could
    // stop inside compressed or enciphered bytes that happen to hold those letters.
    size_t startxref = pdf.rfind("startxref\n");
    if (startxref == std::string::npos || number <= 0) {
        return {};
    }
    // The line after "startxref" holds the byte offset of the "xref" keyword. stoul stops at the
    // newline after the digits.
    size_t xref = std::stoul(pdf.substr(startxref + 10));
    size_t countLine = pdf.find('\n', xref) + 1; // after "xref\n": "0 <count>\n"
    // The + 2 skips "0 ", which assumes a single subsection starting at object 0. The count
    // includes free entry 0, so a count of 12 allows numbers 1 to 11.
    long count = std::stol(pdf.substr(countLine + 2));
    if (number >= count) {
        return {};
    }
    // Each cross-reference entry is exactly 20 bytes, so entry N starts 20 * N bytes past the
    // subsection line. For example, object 3 starts 60 bytes in.
    size_t entry = pdf.find('\n', countLine) + 1 + 20 * static_cast<size_t>(number);
    size_t at = std::stoul(pdf.substr(entry, 10));
    std::string head = std::to_string(number) + " 0 obj\n";
    // The offset must land exactly on "N 0 obj\n". Otherwise the result is empty rather than the
    // text of another object.
    if (pdf.compare(at, head.size(), head) != 0) {
        return {};
    }
    at += head.size();
    size_t end = pdf.find("endobj\n", at);
    return pdf.substr(at, end - at);
}

namespace {

// The value of `key` in a dictionary written one entry a line, up to the end of its line.
std::string EntryValue(const std::string& text, const std::string& key) {
    // Matching the newline before the key and the space after it keeps "/Length" from matching
    // "/Length1". It also requires the key to start its line: "\n/Length 812\n" gives "812".
    size_t at = text.find("\n" + key + " ");
    if (at == std::string::npos) {
        return {};
    }
    // The + 2 steps over the newline and the space.
    at += key.size() + 2;
    return text.substr(at, text.find('\n', at) - at);
}

// The text of every object the cross-reference table lists, by number (0 the free head).
std::vector<std::string> ObjectTexts(const std::string& pdf) {
    // One empty entry first, so that an object's index equals its number.
    std::vector<std::string> texts(1);
    for (long number = 1;; ++number) {
        std::string text = ObjectText(pdf, number);
        // Stops at the first number ObjectText cannot read, either past the table's count or at an
        // offset that does not hold its header. Objects after such a gap are never listed.
        if (text.empty()) {
            return texts;
        }
        texts.push_back(std::move(text));
    }
}

} // namespace

std::vector<StreamObject> StreamObjects(const std::string& pdf) {
    std::vector<StreamObject> streams;
    const std::vector<std::string> texts = ObjectTexts(pdf);
    for (size_t number = 1; number < texts.size(); ++number) {
        const std::string& text = texts[number];
        size_t data = text.find(">>\nstream\n");
        // rfind takes the last "endstream", so stream data that happens to contain those letters
        // is still cut at its real end.
        size_t end = text.rfind("endstream");
        if (data == std::string::npos || end == std::string::npos || end < data + 10) {
            continue;
        }
        std::string dictionary = text.substr(0, data);
        streams.push_back({static_cast<long>(number), EntryValue(dictionary, "/Length"),
                           EntryValue(dictionary, "/Length1"),
                           text.substr(data + 10, end - data - 10)});
    }
    return streams;
}

std::vector<std::string> PageEntries(const std::string& pdf, const std::string& key) {
    std::vector<std::string> entries;
    for (const std::string& text : ObjectTexts(pdf)) {
        // The line must end right after "/Page", so "/Pages" objects do not match. A page without
        // `key` still contributes an empty string, which keeps one entry per page.
        if (text.starts_with("<<\n/Type /Page\n")) {
            entries.push_back(EntryValue(text, key));
        }
    }
    return entries;
}

std::string Inflated(const std::string& data) {
    return Inflate(data, 0);
}

std::pair<std::string, std::string> FileIdHalves(const std::string& pdf) {
    // rfind picks the last /ID, the one in the final trailer.
    size_t at = pdf.rfind("/ID[<");
    // 68 bytes must follow "/ID[<": two 32-digit strings, "><" between them and ">]" after.
    if (at == std::string::npos || pdf.size() < at + 5 + 68) {
        return {};
    }
    return {pdf.substr(at + 5, 32), pdf.substr(at + 5 + 34, 32)};
}

int PdfInfoPages(const std::filesystem::path& file) {
    std::string out = Run("pdfinfo", {file.string()});
    size_t at = out.find("Pages:");
    // std::stoi skips the spaces pdfinfo pads the value with. A missing "Pages:" line, including
    // when pdfinfo could not run, gives -1.
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
}

std::string FontLine(const std::string& listing, const std::string& name) {
    // pdffonts separates columns by at least two spaces. Requiring two spaces after the name keeps
    // it from matching a longer name that begins with it.
    size_t at = listing.find("\n" + name + "  ");
    if (at == std::string::npos) {
        return {};
    }
    at += 1 + name.size();
    std::string line = listing.substr(at, listing.find('\n', at) - at);
    std::string words;
    size_t start = line.find_first_not_of(' ');
    // Each run of text between two-space gaps is one column, joined to the next by a single space:
    // "TrueType   WinAnsi  yes" becomes "TrueType WinAnsi yes".
    while (start != std::string::npos) {
        size_t end = line.find("  ", start);
        if (!words.empty()) {
            words += ' ';
        }
        words += line.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    for (int i = 0; i < 2; ++i) { // the object number and generation
        words.resize(words.rfind(' '));
    }
    return words;
}

std::string SubsetTag(const std::string& listing, const std::string& face) {
    const std::string named = "+" + face + "  ";
    for (size_t at = listing.find(named); at != std::string::npos;
         at = listing.find(named, at + 1)) {
        // The tag must start its line: the byte 7 before "+" is a newline, so exactly six
        // characters precede the "+".
        if (at < 7 || listing[at - 7] != '\n') {
            continue;
        }
        const std::string tag = listing.substr(at - 6, 6);
        // Six leading characters that are not all capitals are passed over, and the search goes
        // on.
        if (std::all_of(tag.begin(), tag.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            return tag;
        }
    }
    return {};
}

std::string Run(const std::string& program, const std::vector<std::string>& args, int* exitCode) {
    auto result = platform::RunProcess(program, args);
    // -1 stands for a process that could not be run. Its output is then empty.
    if (exitCode != nullptr) {
        *exitCode = result ? result->exitCode : -1;
    }
    return result ? result->output : std::string();
}

bool QpdfChecks(const std::filesystem::path& file, const std::string& password) {
    int code = -1;
    std::vector<std::string> args{"--check"};
    if (!password.empty()) {
        args.push_back("--password=" + password);
    }
    args.push_back(file.string());
    std::string out = Run("qpdf", args, &code);
    // Both a zero exit code and qpdf's success line are required.
    return code == 0 && out.find("No syntax or stream encoding errors") != std::string::npos;
}

std::string EncodeJpeg(int width, int height, int components, bool jfif, bool ycck,
                       bool progressive) {
    // Aggregate initialisation leaves quality and restartRows at 0, meaning the encoder's default
    // quality and no restart markers.
    return EncodeJpeg({width, height, components, jfif, ycck, progressive});
}

std::string EncodeJpeg(const JpegOptions& options) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg's standard error manager ends the process on a fatal error, since no recovery point
    // is set here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows `buffer` itself. `size` holds the final length once
    // jpeg_finish_compress has run.
    jpeg_mem_dest(&info, &buffer, &size);
    const int components = options.components;
    info.image_width = options.width;
    info.image_height = options.height;
    info.input_components = components;
    // Any component count other than 1 or 3 is declared as CMYK.
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    // jpeg_set_defaults derives its choices from in_color_space, so it must come after it. The
    // colour space, JFIF flag, progression, quality and restart interval set afterwards override
    // those defaults.
    jpeg_set_defaults(&info);
    if (options.ycck) {
        jpeg_set_colorspace(&info, JCS_YCCK);
    }
    // A 4-component file never gets a JFIF header, whatever options.jfif says.
    info.write_JFIF_header = options.jfif && components != 4 ? TRUE : FALSE;
    if (options.progressive) {
        jpeg_simple_progression(&info);
    }
    if (options.quality > 0) {
        jpeg_set_quality(&info, options.quality, TRUE);
    }
    info.restart_in_rows = options.restartRows;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(options.width) * components);
    while (info.next_scanline < info.image_height) {
        for (size_t i = 0; i < row.size(); ++i) {
            // Samples follow (i * 7 + row * 3) mod 256, a pattern that varies both across and
            // down. For example, row 2, byte 5 gives 41.
            row[i] = static_cast<unsigned char>((i * 7 + info.next_scanline * 3) & 0xFF);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the buffer libjpeg allocated is released with free.
    std::string out(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::string EncodePngRows(int width, int height, int colorType, int bitDepth,
                          const std::string& rows, const std::string& paletteRgb,
                          const std::string& paletteAlpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string out;
    // A captureless lambda appends each chunk to `out`, which is reached through the I/O pointer.
    // No flush callback is given.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Palette entries are taken three bytes at a time, and a trailing partial entry is dropped.
    for (size_t i = 0; i + 2 < paletteRgb.size(); i += 3) {
        palette.push_back({static_cast<png_byte>(paletteRgb[i]),
                           static_cast<png_byte>(paletteRgb[i + 1]),
                           static_cast<png_byte>(paletteRgb[i + 2])});
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (!paletteAlpha.empty()) {
        png_set_tRNS(png, info, reinterpret_cast<png_const_bytep>(paletteAlpha.data()),
                     static_cast<int>(paletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    // Every row is taken as the same length, rows.size() / height, so height must be above zero.
    // Four RGB pixels of 8 bits give 12 bytes per row. libpng adds each row's filter byte itself.
    size_t rowBytes = rows.size() / height;
    for (int y = 0; y < height; ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(rows.data() + rowBytes * y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {

// Samples per pixel for each PNG colour type. Palette and grey both use one.
int Channels(int colorType) {
    return colorType == PNG_COLOR_TYPE_RGB          ? 3
           : colorType == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
           : colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                    : 1;
}

} // namespace

std::string EncodePng(int width, int height, int colorType, int bitDepth) {
    std::string palette;
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        palette = std::string("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12);
    }
    // The bit count is rounded up to whole bytes: 5 pixels of 2-bit palette indexes take (10 + 7)
    // / 8 = 2 bytes.
    size_t rowBytes = (static_cast<size_t>(width) * Channels(colorType) * bitDepth + 7) / 8;
    std::string rows;
    for (int y = 0; y < height; ++y) {
        // Non-palette bytes follow i * 13 + y, wrapping at 256. 8-bit palette bytes cycle through
        // indexes 0 to 3.
        for (size_t i = 0; i < rowBytes; ++i) {
            // Palette indexes must stay below the four entries: 0x1B packs 0, 1, 2, 3.
            rows += static_cast<char>(colorType != PNG_COLOR_TYPE_PALETTE ? i * 13 + y
                                      : bitDepth == 8                     ? (i + y) % 4
                                                                          : 0x1B);
        }
    }
    return EncodePngRows(width, height, colorType, bitDepth, rows, palette);
}

std::string EncodePngSamples(int width, int height, int colorType, const std::string& samples) {
    // At 8 bits the samples are already the row bytes, width times channels per row.
    return EncodePngRows(width, height, colorType, 8, samples);
}

Raster RenderPage(const std::filesystem::path& pdf, int dpi, Renderer renderer, int page) {
    // The output name is built from the PDF path and the renderer, so the two renderers never
    // overwrite each other. pdftoppm with -singlefile appends ".ppm" to the root it is given,
    // while mutool takes the full name.
    std::string ppm = pdf.string() + (renderer == Renderer::Poppler ? ".poppler" : ".mupdf");
    const std::string number = std::to_string(page);
    if (renderer == Renderer::Poppler) {
        Run("pdftoppm", {"-r", std::to_string(dpi), "-f", number, "-l", number, "-singlefile",
                         pdf.string(), ppm});
        ppm += ".ppm";
    } else {
        ppm += ".ppm";
        Run("mutool", {"draw", "-q", "-r", std::to_string(dpi), "-o", ppm, pdf.string(), number});
    }
    std::string bytes = tests::support::ReadFile(ppm);
    Raster raster;
    // P6, width, height, 255, then one whitespace byte before the samples.
    size_t at = 0;
    std::vector<std::string> fields;
    while (fields.size() < 4 && at < bytes.size()) {
        size_t start = bytes.find_first_not_of(" \n\r\t", at);
        if (start == std::string::npos) {
            // A header cut short leaves the raster empty, 0 by 0.
            return raster;
        }
        at = bytes.find_first_of(" \n\r\t", start);
        fields.push_back(bytes.substr(start, at - start));
    }
    // `at` is npos when nothing follows the fourth field.
    if (fields.size() < 4 || fields[0] != "P6" || at == std::string::npos) {
        return raster;
    }
    raster.width = std::stoi(fields[1]);
    raster.height = std::stoi(fields[2]);
    // The maximum value is not checked, and each sample is read as one byte, three per pixel.
    raster.rgb = bytes.substr(at + 1);
    return raster;
}

std::array<uint8_t, 3> Raster::At(int x, int y) const {
    // The offset is (y * width + x) * 3, so pixel (2, 1) of a 10-wide raster starts at byte 36.
    size_t at = (static_cast<size_t>(y) * width + x) * 3;
    if (at + 3 > rgb.size()) {
        return {};
    }
    return {static_cast<uint8_t>(rgb[at]), static_cast<uint8_t>(rgb[at + 1]),
            static_cast<uint8_t>(rgb[at + 2])};
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    // Restarting one byte after each match counts overlapping ones: "aa" occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace pdfwriter::inline writer::test
