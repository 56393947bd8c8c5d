// Page rotation, links, the outline (bookmarks), page labels and the document's dates.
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

using namespace pdfwriter::capi;

namespace {

// Addresses and titles longer than this are not a reader's to show.
constexpr size_t MAX_TEXT = 4096;

// A link's rectangle, checked; then `add` with it as the writer's floats.
template <typename Add>
folivex_status AddLink(folivex_document* document, double x, double y, double width, double height,
                       Add&& add) {
    // The page is checked first, then Placeable on all four numbers, then conversion, and each
    // step stops the call at its first failure.
    if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
        return status;
    }
    if (folivex_status status = Placeable({x, y, width, height}); status != FOLIVEX_OK) {
        return status;
    }
    const auto lx = Real(x), ly = Real(y), lw = Real(width), lh = Real(height);
    // Width and height must be above 0 as the writer's floats, not only as doubles.
    if (!lx || !ly || !lw || !lh || *lw <= 0 || *lh <= 0) {
        return Fail(FOLIVEX_ERROR_ARGUMENT,
                    "the link's place or size is not a finite number, or its size not positive");
    }
    // add receives the converted floats. A false from it is reported as a top that is not finite,
    // the check folivex_link_add_page defers into it.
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
    // Length and UTF-8 are checked on the raw bytes before encoding, so MAX_TEXT bounds the input.
    // The result can be up to three times longer.
    if (text.empty() || text.size() > MAX_TEXT || pdfwriter::FirstInvalidByte(text)) {
        return std::nullopt;
    }
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes up to 0x20 (controls and space) and 0x7F refuse the whole address instead of being
        // encoded.
        if (byte <= ' ' || byte == 0x7F) {
            return std::nullopt;
        }
        // ASCII bytes pass through unchanged, '%' included, so an address that is already
        // percent-encoded is not encoded twice.
        if (byte < 0x80) {
            uri.push_back(c);
        } else {
            // Each byte of a multi-byte character is encoded on its own in upper-case hex, e.g.
            // "é" (C3 A9) becomes "%C3%A9".
            uri += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    return uri;
}

// The writer's view of `destination`, its page counted from 0; nothing, with the status set, for
// a destination out of range.
std::optional<pdfwriter::PageView> ViewOf(const folivex_destination* destination) {
    using Fit = pdfwriter::PageView::Fit;
    // Each refusal sets its reason here and returns nothing, so callers return the bare code.
    if (destination == nullptr) {
        Fail(FOLIVEX_ERROR_ARGUMENT, "the destination is NULL");
        return std::nullopt;
    }
    const folivex_destination& d = *destination;
    const auto left = Real(d.left), bottom = Real(d.bottom), right = Real(d.right),
               top = Real(d.top), zoom = Real(d.zoom);
    // The fit is range-checked before it indexes FITS below, and a zoom of 0 is allowed.
    if (d.page_number < 1 || d.fit < FOLIVEX_FIT_POSITION || d.fit > FOLIVEX_FIT_RECTANGLE ||
        !left || !bottom || !right || !top || !zoom || *zoom < 0) {
        Fail(FOLIVEX_ERROR_ARGUMENT,
             "the destination's page number is below 1, its fit not a FOLIVEX_FIT_ value, a "
             "coordinate not a finite number or its zoom negative");
        return std::nullopt;
    }
    // Only a rectangle fit needs a rectangle with area; other fits take the coordinates as given.
    if (d.fit == FOLIVEX_FIT_RECTANGLE && (*right <= *left || *top <= *bottom)) {
        Fail(FOLIVEX_ERROR_ARGUMENT, "the destination's rectangle is empty");
        return std::nullopt;
    }
    // FITS is indexed by the fit value itself, in the order of the FOLIVEX_FIT_ range from
    // POSITION to RECTANGLE.
    static constexpr Fit FITS[] = {Fit::Position, Fit::Page, Fit::Width, Fit::Rectangle};
    pdfwriter::PageView view;
    // Callers count pages from 1 and the writer counts from 0.
    view.page = d.page_number - 1;
    view.fit = FITS[d.fit];
    view.left = left;
    view.bottom = *bottom;
    view.right = *right;
    view.top = *top;
    // A zoom of 0 leaves view.zoom as PageView has it by default.
    if (*zoom > 0) {
        view.zoom = zoom;
    }
    return view;
}

// `seconds` since 1970 UTC as the PDF date text after "D:" at `offsetMinutes` from UTC.
std::optional<std::string> DateText(long long seconds, int offsetMinutes) {
    // Years 1 to 9999, the four digits a date has.
    constexpr long long FIRST = -62135596800LL, LAST = 253402300799LL;
    // The offset is added before formatting, so the printed time is the local time at that offset;
    // gmtime_r then splits it as if it were UTC.
    const long long local = seconds + offsetMinutes * 60LL;
    // Both the UTC and the local instant must lie within years 1 to 9999, so the year always
    // prints as four digits, and the offset must stay within 14 hours either side.
    if (offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60 || seconds < FIRST || seconds > LAST ||
        local < FIRST || local > LAST) {
        return std::nullopt;
    }
    const std::time_t time = static_cast<std::time_t>(local);
    std::tm parts{};
    // gmtime_r fills the caller's parts; a failure gives nothing.
    if (gmtime_r(&time, &parts) == nullptr) {
        return std::nullopt;
    }
    char text[32];
    // Fourteen digits fit easily in text's 32 bytes. E.g. seconds 0 with offset 0 gives
    // "19700101000000Z".
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    const std::string date = text;
    if (offsetMinutes == 0) {
        return date + "Z";
    }
    // E.g. offset -330 has magnitude 330 and prints as "-05'30'"; seconds 0 with offset 90 gives
    // "19700101013000+01'30'".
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
        // Any multiple of 90 passes, including negative values or values above 360, such as -90 or
        // 450; the value goes to the writer unchanged.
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
        // NULL is checked here because UriOf builds a string_view from the pointer. The address is
        // checked before the page, so a bad address is reported even when no page is open.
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
        // The page number is checked before the link's place and size.
        if (page_number < 1) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the page number is below 1");
        }
        // The top is converted now, but its failure is reported inside add, after the page and
        // rectangle checks.
        const auto t = Real(top);
        return AddLink(
            document, x, y, width, height,
            [&](pdfwriter::DocumentWriter& writer, float lx, float ly, float lw, float lh) {
                // The address is passed empty, the page is counted from 0, and the top is passed
                // as a float.
                return t && writer.AddLink(lx, ly, lw, lh, {}, page_number - 1, *t);
            });
    });
}

namespace {

// Adds the outline entry titled `title` under `parent`, going where `view` says (its page counted
// from 1 in `pageNumber`, which may be refused before the view is made), shown open or closed;
// `badTitle` is the reason a title is refused.
template <typename View>
folivex_status AddEntry(folivex_document* document, int parent, const char* title, int pageNumber,
                        bool open, int* outline_id, const char* badTitle, View&& view) {
    // The checks run in this order: document, then pointers and page number, title, view and
    // writer. The first failure gives the reason.
    if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
        return status;
    }
    if (title == nullptr || outline_id == nullptr || pageNumber < 1) {
        return Fail(FOLIVEX_ERROR_ARGUMENT,
                    "the title or outline_id is NULL, or the page number is below 1");
    }
    // ToUtf16 is tried only for titles within MAX_TEXT bytes; a longer title is refused with
    // badTitle without being converted.
    const auto utf16 = std::strlen(title) <= MAX_TEXT ? platform::ToUtf16(title) : std::nullopt;
    if (!utf16) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, badTitle);
    }
    // view sets its own reason when it gives nothing, so only the bare code is returned here.
    const std::optional<pdfwriter::PageView> destination = view();
    if (!destination) {
        return FOLIVEX_ERROR_ARGUMENT;
    }
    if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
        return status;
    }
    // Public outline ids are the writer's entries plus 1, so a parent id is turned back by
    // subtracting 1; a parent of 0 reaches the writer as -1.
    const int entry = document->writer->AddOutlineEntry(parent - 1, *utf16, *destination, open);
    if (entry < 0) {
        // A negative entry from the writer is reported as an unknown parent.
        return Fail(FOLIVEX_ERROR_ARGUMENT, "no outline entry has the parent's id");
    }
    *outline_id = entry + 1;
    return Succeed();
}

} // namespace

folivex_status folivex_outline_add(folivex_document* document, int parent, const char* title,
                                   int page_number, double top, int* outline_id) {
    return Guarded([&] {
        // One reason for either fault, as the call has always given.
        const char* refusal =
            "the title is not UTF-8 or longer than 4096 bytes, or the top is not a finite number";
        // The entry is always shown open, and only the page and top are set in its view; the other
        // fields keep PageView's defaults.
        return AddEntry(document, parent, title, page_number, true, outline_id, refusal,
                        [&]() -> std::optional<pdfwriter::PageView> {
                            const auto t = Real(top);
                            if (!t) {
                                // A top that is not finite sets the same refusal text as a bad
                                // title.
                                Fail(FOLIVEX_ERROR_ARGUMENT, refusal);
                                return std::nullopt;
                            }
                            pdfwriter::PageView view;
                            view.page = page_number - 1;
                            view.top = *t;
                            return view;
                        });
    });
}

folivex_status folivex_outline_add_destination(folivex_document* document, int parent,
                                               const char* title,
                                               const folivex_destination* destination, int open,
                                               int* outline_id) {
    return Guarded([&] {
        // With a NULL destination the page is taken as 1, so the page check in AddEntry passes and
        // ViewOf reports the NULL destination.
        const int page = destination != nullptr ? destination->page_number : 1;
        return AddEntry(document, parent, title, page, open != 0, outline_id,
                        "the title is not UTF-8 or longer than 4096 bytes",
                        [&] { return ViewOf(destination); });
    });
}

folivex_status folivex_link_add_destination(folivex_document* document, double x, double y,
                                            double width, double height,
                                            const folivex_destination* destination) {
    return Guarded([&] {
        // The destination is checked before the page here, unlike the other link calls, where the
        // page comes first.
        const auto view = ViewOf(destination);
        if (!view) {
            return FOLIVEX_ERROR_ARGUMENT;
        }
        return AddLink(document, x, y, width, height,
                       [&](pdfwriter::DocumentWriter& writer, float lx, float ly, float lw,
                           float lh) { return writer.AddLink(lx, ly, lw, lh, *view); });
    });
}

folivex_status folivex_page_set_labels(folivex_document* document, int page_number, int style,
                                       const char* prefix, int first_number) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // style is range-checked before it is cast to PageLabelStyle below.
        if (page_number < 1 || style < FOLIVEX_LABEL_NONE || style > FOLIVEX_LABEL_LETTERS_LOWER ||
            first_number < 1) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the page or first number is below 1, or the "
                                                "style not a FOLIVEX_LABEL_ value");
        }
        // A NULL prefix gives no UTF-16 text and is not refused; value_or then passes an empty
        // prefix.
        const auto utf16 = prefix == nullptr                 ? std::optional<std::string>()
                           : std::strlen(prefix) <= MAX_TEXT ? platform::ToUtf16(prefix)
                                                             : std::nullopt;
        if (prefix != nullptr && !utf16) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the prefix is not UTF-8 or longer than 4096 bytes");
        }
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        // The labels start at a page counted from 0 for the writer.
        document->writer->SetPageLabels(page_number - 1,
                                        static_cast<pdfwriter::PageLabelStyle>(style),
                                        utf16.value_or(std::string()), first_number);
        return Succeed();
    });
}

folivex_status folivex_document_set_date(folivex_document* document, int which, long long seconds,
                                         int utc_offset_minutes) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // which is checked before the time, and both are checked before the writer is required.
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
        // Only the chosen date is passed, and the other goes to the writer empty.
        if (which == FOLIVEX_DATE_CREATED) {
            document->writer->SetDates(*date, {});
        } else {
            document->writer->SetDates({}, *date);
        }
        return Succeed();
    });
}
