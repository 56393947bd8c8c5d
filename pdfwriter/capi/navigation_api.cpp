// Page rotation, links, the outline (bookmarks) and the document's dates.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"
#include "pdfwriter/writer/utf8_text.h"
#include "platform/system/code_page_text.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>

using namespace folivex_capi;

namespace {

// Addresses and titles longer than this are not a reader's to show.
constexpr size_t MAX_TEXT = 4096;

// A link's rectangle, checked; then `add` with it as the writer's floats.
template <typename Add>
folivex_status AddLink(folivex_document* document, double x, double y, double width, double height,
                       Add&& add) {
    if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
        return status;
    }
    const auto lx = Real(x), ly = Real(y), lw = Real(width), lh = Real(height);
    if (!lx || !ly || !lw || !lh || *lw <= 0 || *lh <= 0) {
        return Fail(FOLIVEX_ERROR_ARGUMENT,
                    "the link's place or size is not a finite number, or its size not positive");
    }
    if (!add(*document->writer, *lx, *ly, *lw, *lh)) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the link's top is not a finite number");
    }
    return Succeed();
}

// The address a link opens, as the 7-bit URI a link action holds: UTF-8 without spaces or control
// characters, its bytes beyond 7-bit percent-encoded as an IRI's are. Nothing for text that is not
// so, or is empty or longer than MAX_TEXT.
std::optional<std::string> UriOf(const char* address) {
    const std::string_view text(address);
    if (text.empty() || text.size() > MAX_TEXT || pdfwriter::FirstInvalidByte(text)) {
        return std::nullopt;
    }
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7F) {
            return std::nullopt;
        }
        if (byte < 0x80) {
            uri.push_back(c);
        } else {
            uri += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    return uri;
}

// `seconds` since 1970 UTC as the PDF date text after "D:" at `offsetMinutes` from UTC.
std::optional<std::string> DateText(long long seconds, int offsetMinutes) {
    // Years 1 to 9999, the four digits a date has.
    constexpr long long FIRST = -62135596800LL, LAST = 253402300799LL;
    const long long local = seconds + offsetMinutes * 60LL;
    if (offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60 || seconds < FIRST || seconds > LAST ||
        local < FIRST || local > LAST) {
        return std::nullopt;
    }
    const std::time_t time = static_cast<std::time_t>(local);
    std::tm parts{};
    if (gmtime_r(&time, &parts) == nullptr) {
        return std::nullopt;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    const std::string date = text;
    if (offsetMinutes == 0) {
        return date + "Z";
    }
    const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::snprintf(text, sizeof text, "%c%02d'%02d'", offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return date + text;
}

} // namespace

folivex_status folivex_page_set_rotation(folivex_document* document, int degrees) {
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        if (degrees % 90 != 0) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the rotation is not a multiple of 90 degrees");
        }
        document->writer->SetPageRotation(degrees);
        return Succeed();
    });
}

folivex_status folivex_link_add_uri(folivex_document* document, double x, double y, double width,
                                    double height, const char* uri) {
    return Guarded([&] {
        const auto address = uri == nullptr ? std::nullopt : UriOf(uri);
        if (!address) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the address is NULL, empty, longer than 4096 bytes, not UTF-8 or has a "
                        "space or control character");
        }
        return AddLink(document, x, y, width, height,
                       [&](pdfwriter::DocumentWriter& writer, float lx, float ly, float lw,
                           float lh) { return writer.AddLink(lx, ly, lw, lh, *address, -1, 0); });
    });
}

folivex_status folivex_link_add_page(folivex_document* document, double x, double y, double width,
                                     double height, int page_number, double top) {
    return Guarded([&] {
        if (page_number < 1) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the page number is below 1");
        }
        const auto t = Real(top);
        return AddLink(
            document, x, y, width, height,
            [&](pdfwriter::DocumentWriter& writer, float lx, float ly, float lw, float lh) {
                return t && writer.AddLink(lx, ly, lw, lh, {}, page_number - 1, *t);
            });
    });
}

folivex_status folivex_outline_add(folivex_document* document, int parent, const char* title,
                                   int page_number, double top, int* outline_id) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (title == nullptr || outline_id == nullptr || page_number < 1) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the title or outline_id is NULL, or the page number is below 1");
        }
        const auto utf16 = std::strlen(title) <= MAX_TEXT ? platform::ToUtf16(title) : std::nullopt;
        const auto t = Real(top);
        if (!utf16 || !t) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the title is not UTF-8 or longer than 4096 "
                                                "bytes, or the top is not a finite number");
        }
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        const int entry =
            document->writer->AddOutlineEntry(parent - 1, *utf16, page_number - 1, *t);
        if (entry < 0) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "no outline entry has the parent's id");
        }
        *outline_id = entry + 1;
        return Succeed();
    });
}

folivex_status folivex_document_set_date(folivex_document* document, int which, long long seconds,
                                         int utc_offset_minutes) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (which != FOLIVEX_DATE_CREATED && which != FOLIVEX_DATE_MODIFIED) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the date is not a FOLIVEX_DATE_ value");
        }
        const auto date = DateText(seconds, utc_offset_minutes);
        if (!date) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the time is outside the years 1 to 9999 or the "
                                                "offset beyond 14 hours from UTC");
        }
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        if (which == FOLIVEX_DATE_CREATED) {
            document->writer->SetDates(*date, {});
        } else {
            document->writer->SetDates({}, *date);
        }
        return Succeed();
    });
}
