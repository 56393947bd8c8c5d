// Page rotation, links to addresses and to views of pages, the outline (bookmarks), page labels
// and the dates of the document information.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/pdf_strings.h"
#include "pdfwriter/writer/real_limits.h"

#include <algorithm>

namespace pdfwriter::inline writer {

namespace {

// A string of object `object`: literal, or encrypted with the object's key and written in hex.
std::string ObjectString(DocumentState& doc, int64_t object, std::string_view bytes) {
    std::string text;
    if (!doc.security) {
        AppendLiteralString(text, bytes);
        return text;
    }
    std::string data(bytes);
    Rc4Cipher cipher;
    doc.security->KeyFor(object, cipher);
    cipher.Apply(reinterpret_cast<uint8_t*>(data.data()), data.size());
    text.push_back('<');
    AppendHex(text, reinterpret_cast<const uint8_t*>(data.data()), data.size());
    text.push_back('>');
    return text;
}

// A number of a destination, or null for one the reader keeps.
void AppendOptional(std::string& text, const std::optional<float>& value) {
    if (value) {
        AppendFormatted(text, " %f", {*value});
    } else {
        text += " null";
    }
}

// "/Dest [..]" to `view`, or nothing for a page the document lacks.
std::string Destination(const DocumentState& doc, const PageView& view) {
    std::string text;
    if (view.page < 0 || static_cast<size_t>(view.page) >= doc.pages.size()) {
        return text;
    }
    AppendFormatted(text, "/Dest [%ld 0 R", {doc.pages[view.page]});
    switch (view.fit) {
    case PageView::Fit::Position:
        text += " /XYZ";
        AppendOptional(text, view.left);
        AppendOptional(text, view.top);
        AppendOptional(text, view.zoom);
        break;
    case PageView::Fit::Page:
        text += " /Fit";
        break;
    case PageView::Fit::Width:
        AppendFormatted(text, " /FitH %f", {view.top});
        break;
    case PageView::Fit::Rectangle:
        AppendFormatted(text, " /FitR %f %f %f %f",
                        {view.left.value_or(0), view.bottom, view.right, view.top});
        break;
    }
    text += "]\n";
    return text;
}

// The view a link or entry made with a page and a top goes to: that height at the top of the
// window, across and zoom as the reader has them.
PageView TopOfPage(int page, float top) {
    PageView view;
    view.page = page;
    view.top = top;
    return view;
}

// The view with its numbers held within the range the file writes; nothing when one is not finite.
std::optional<PageView> Bounded(const PageView& view) {
    const float zoom = view.zoom.value_or(1), left = view.left.value_or(0);
    if (!AllFinite({left, view.bottom, view.right, view.top, zoom}) || zoom < 0) {
        return std::nullopt;
    }
    PageView bounded = view;
    if (view.left) {
        bounded.left = ClampReal(left);
    }
    bounded.bottom = ClampReal(view.bottom);
    bounded.right = ClampReal(view.right);
    bounded.top = ClampReal(view.top);
    return bounded;
}

void WriteLinks(DocumentState& doc) {
    for (const DocumentState::Link& link : doc.links) {
        doc.BeginObject(link.object);
        const auto& r = link.rect;
        doc.out.Format("<<\n/Type /Annot\n/Subtype /Link\n/Rect [%f %f %f %f]\n/Border [0 0 0]\n",
                       {r[0], r[1], r[2], r[3]});
        if (!link.uri.empty()) {
            doc.out.Write("/A <<\n/S /URI\n/URI " + ObjectString(doc, link.object, link.uri) +
                          "\n>>\n");
        } else {
            doc.out.Write(Destination(doc, link.view));
        }
        doc.out.Write(">>\nendobj\n");
    }
}

// The outline's entries as a tree: each entry's object, children and count of the descendants
// shown when it is open (those under a closed entry are not).
struct OutlineTree {
    std::vector<int64_t> objects;
    std::vector<std::vector<int>> children; // by entry; the top level is the last one
    std::vector<int> shown;
};

// /First, /Last and /Count of an entry (or the outline) with `kids`: the count of the entries
// shown below it, negative for a closed entry, whose entries show when the reader opens it.
void WriteKids(DocumentState& doc, const OutlineTree& tree, const std::vector<int>& kids, int shown,
               bool open) {
    if (!kids.empty()) {
        doc.out.Format(
            "/First %ld 0 R\n/Last %ld 0 R\n/Count %d\n",
            {tree.objects[kids.front()], tree.objects[kids.back()], open ? shown : -shown});
    }
}

// The page labels' style names (/S) by PageLabelStyle; none for the prefix alone.
constexpr const char* LABEL_STYLES[] = {"", "D", "R", "r", "A", "a"};

} // namespace

std::string PageNavigation(DocumentState& doc) {
    std::string text;
    if (doc.pageRotation != 0) {
        AppendFormatted(text, "/Rotate %d\n", {doc.pageRotation});
    }
    if (!doc.pageAnnotations.empty()) {
        text += "/Annots [";
        for (int64_t annotation : doc.pageAnnotations) {
            AppendFormatted(text, "%ld 0 R ", {annotation});
        }
        text += "]\n";
        doc.pageAnnotations.clear();
    }
    return text;
}

int64_t WriteNavigation(DocumentState& doc) {
    WriteLinks(doc);
    if (doc.outline.empty()) {
        return 0;
    }
    const int entries = static_cast<int>(doc.outline.size());
    OutlineTree tree{std::vector<int64_t>(entries + 1), std::vector<std::vector<int>>(entries + 1),
                     std::vector<int>(entries + 1)};
    for (int i = 0; i < entries; ++i) {
        tree.objects[i] = doc.Reserve();
        const int parent = doc.outline[i].parent;
        tree.children[parent < 0 ? entries : parent].push_back(i);
    }
    tree.objects[entries] = doc.Reserve();
    // A parent comes before its children, so counting from the last entry back finishes each
    // entry's count before its parent's takes it.
    for (int i = entries - 1; i >= 0; --i) {
        const DocumentState::OutlineEntry& entry = doc.outline[i];
        tree.shown[entry.parent < 0 ? entries : entry.parent] +=
            1 + (entry.open ? tree.shown[i] : 0);
    }
    for (int i = 0; i < entries; ++i) {
        const DocumentState::OutlineEntry& entry = doc.outline[i];
        const int parent = entry.parent < 0 ? entries : entry.parent;
        const std::vector<int>& siblings = tree.children[parent];
        const size_t at =
            static_cast<size_t>(std::find(siblings.begin(), siblings.end(), i) - siblings.begin());
        doc.BeginObject(tree.objects[i]);
        doc.out.Write("<<\n/Title " + ObjectString(doc, tree.objects[i], entry.title) + "\n");
        doc.out.Format("/Parent %ld 0 R\n", {tree.objects[parent]});
        if (at > 0) {
            doc.out.Format("/Prev %ld 0 R\n", {tree.objects[siblings[at - 1]]});
        }
        if (at + 1 < siblings.size()) {
            doc.out.Format("/Next %ld 0 R\n", {tree.objects[siblings[at + 1]]});
        }
        WriteKids(doc, tree, tree.children[i], tree.shown[i], entry.open);
        doc.out.Write(Destination(doc, entry.view));
        doc.out.Write(">>\nendobj\n");
    }
    doc.BeginObject(tree.objects[entries]);
    doc.out.Write("<<\n/Type /Outlines\n");
    WriteKids(doc, tree, tree.children[entries], tree.shown[entries], true);
    doc.out.Write(">>\nendobj\n");
    return tree.objects[entries];
}

bool DocumentWriter::SetPageRotation(int degrees) {
    DocumentState& doc = *state_;
    if (doc.pageState != PageState::PageOpen || degrees % 90 != 0) {
        return false;
    }
    doc.pageRotation = (degrees % 360 + 360) % 360;
    return true;
}

namespace {

// Adds the link to `uri` or, when it is empty, to `view` over the rectangle of the open page.
bool AddLinkTo(DocumentState& doc, std::array<float, 4> place, std::string_view uri,
               const PageView& view) {
    const auto [x, y, width, height] = place;
    const auto bounded = Bounded(view);
    if (doc.pageState != PageState::PageOpen || !AllFinite({x, y, width, height}) || !bounded) {
        return false;
    }
    DocumentState::Link link;
    link.object = doc.Reserve();
    link.rect = {ClampReal(x), ClampReal(y), ClampReal(x + width), ClampReal(y + height)};
    link.uri = std::string(uri);
    link.view = *bounded;
    doc.pageAnnotations.push_back(link.object);
    doc.links.push_back(std::move(link));
    return true;
}

} // namespace

bool DocumentWriter::AddLink(float x, float y, float width, float height, std::string_view uri,
                             int page, float top) {
    return AddLinkTo(*state_, {x, y, width, height}, uri, TopOfPage(page, top));
}

bool DocumentWriter::AddLink(float x, float y, float width, float height, const PageView& view) {
    return AddLinkTo(*state_, {x, y, width, height}, {}, view);
}

int DocumentWriter::AddOutlineEntry(int parent, std::string_view titleUtf16, int page, float top) {
    return AddOutlineEntry(parent, titleUtf16, TopOfPage(page, top), true);
}

int DocumentWriter::AddOutlineEntry(int parent, std::string_view titleUtf16, const PageView& view,
                                    bool open) {
    DocumentState& doc = *state_;
    const auto bounded = Bounded(view);
    if (doc.closed || parent < -1 || parent >= static_cast<int>(doc.outline.size()) || !bounded) {
        return -1;
    }
    // A byte order mark tells readers the title is UTF-16.
    doc.outline.push_back({"\xFE\xFF" + std::string(titleUtf16), parent, *bounded, open});
    return static_cast<int>(doc.outline.size()) - 1;
}

bool DocumentWriter::SetPageLabels(int firstPage, PageLabelStyle style,
                                   std::string_view prefixUtf16, int firstNumber) {
    DocumentState& doc = *state_;
    if (doc.closed || firstPage < 0 || firstNumber < 1) {
        return false;
    }
    doc.pageLabels[firstPage] = {style, std::string(prefixUtf16), firstNumber};
    return true;
}

std::string PageLabelsEntry(DocumentState& doc) {
    std::string text;
    if (doc.pageLabels.empty()) {
        return text;
    }
    // Readers need a range from the first page on.
    doc.pageLabels.try_emplace(0);
    text = "/PageLabels <<\n/Nums [";
    for (const auto& [page, labels] : doc.pageLabels) {
        AppendFormatted(text, "%d <<", {page});
        if (labels.style != PageLabelStyle::None) {
            AppendFormatted(text, "/S /%s", {LABEL_STYLES[static_cast<int>(labels.style)]});
        }
        if (!labels.prefix.empty()) {
            text += "/P " + ObjectString(doc, doc.catalog, "\xFE\xFF" + labels.prefix);
        }
        if (labels.firstNumber != 1) {
            AppendFormatted(text, "/St %d", {labels.firstNumber});
        }
        text += ">>\n";
    }
    text += "]\n>>\n";
    return text;
}

void DocumentWriter::SetDates(std::string_view creation, std::string_view modification) {
    DocumentState& doc = *state_;
    if (!creation.empty()) {
        doc.creationTime = std::string(creation);
    }
    if (!modification.empty()) {
        doc.modificationTime = std::string(modification);
    }
}

} // namespace pdfwriter::inline writer
