// Page rotation, links to addresses and to pages, the outline (bookmarks) and the dates of the
// document information.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/pdf_strings.h"
#include "pdfwriter/writer/real_limits.h"

#include <algorithm>

namespace pdfwriter {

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

// "/Dest [..]" to the top of page `page` at `top`, or nothing for a page the document lacks.
std::string Destination(const DocumentState& doc, int page, float top) {
    std::string text;
    if (page >= 0 && static_cast<size_t>(page) < doc.pages.size()) {
        AppendFormatted(text, "/Dest [%ld 0 R /XYZ null %f null]\n", {doc.pages[page], top});
    }
    return text;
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
            doc.out.Write(Destination(doc, link.page, link.top));
        }
        doc.out.Write(">>\nendobj\n");
    }
}

// The outline's entries as a tree: each entry's object, children and count of descendants.
struct OutlineTree {
    std::vector<int64_t> objects;
    std::vector<std::vector<int>> children; // by entry; the top level is the last one
    std::vector<int> descendants;
};

// /First, /Last and /Count of an entry (or the outline) with `kids`.
void WriteKids(DocumentState& doc, const OutlineTree& tree, const std::vector<int>& kids,
               int descendants) {
    if (!kids.empty()) {
        doc.out.Format("/First %ld 0 R\n/Last %ld 0 R\n/Count %d\n",
                       {tree.objects[kids.front()], tree.objects[kids.back()], descendants});
    }
}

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
        const int parent = doc.outline[i].parent;
        tree.descendants[parent < 0 ? entries : parent] += 1 + tree.descendants[i];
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
        WriteKids(doc, tree, tree.children[i], tree.descendants[i]);
        doc.out.Write(Destination(doc, entry.page, entry.top));
        doc.out.Write(">>\nendobj\n");
    }
    doc.BeginObject(tree.objects[entries]);
    doc.out.Write("<<\n/Type /Outlines\n");
    WriteKids(doc, tree, tree.children[entries], tree.descendants[entries]);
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

bool DocumentWriter::AddLink(float x, float y, float width, float height, std::string_view uri,
                             int page, float top) {
    DocumentState& doc = *state_;
    if (doc.pageState != PageState::PageOpen || !AllFinite({x, y, width, height, top})) {
        return false;
    }
    DocumentState::Link link;
    link.object = doc.Reserve();
    link.rect = {ClampReal(x), ClampReal(y), ClampReal(x + width), ClampReal(y + height)};
    link.uri = std::string(uri);
    link.page = page;
    link.top = ClampReal(top);
    doc.pageAnnotations.push_back(link.object);
    doc.links.push_back(std::move(link));
    return true;
}

int DocumentWriter::AddOutlineEntry(int parent, std::string_view titleUtf16, int page, float top) {
    DocumentState& doc = *state_;
    if (doc.closed || parent < -1 || parent >= static_cast<int>(doc.outline.size()) ||
        !AllFinite({top})) {
        return -1;
    }
    // A byte order mark tells readers the title is UTF-16.
    doc.outline.push_back({"\xFE\xFF" + std::string(titleUtf16), parent, page, ClampReal(top)});
    return static_cast<int>(doc.outline.size()) - 1;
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

} // namespace pdfwriter
