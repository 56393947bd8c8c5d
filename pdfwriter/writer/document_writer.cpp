// Opening and closing a document and its pages: the page objects and their resources, the page
// tree, the information dictionary, encryption, the cross-reference table and the trailer.
#include "pdfwriter/writer/document_writer.h"

#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/pdf_doc_encoding.h"
#include "pdfwriter/writer/pdf_strings.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <nettle/md5.h>
#include <random>

namespace pdfwriter::inline writer {

namespace {

// The entries written in this order, before the dates; the producer comes last.
constexpr const char* INFO_KEYS[] = {"/Keywords ", "/Subject ", "/Title ", "/Creator ", "/Author "};
// Ten pages per bottom-level node: EndPage reserves a new bottom node whenever the current one
// holds ten, and WriteTree splits at the same size, so both agree on which node is each page's
// parent.
constexpr int PAGES_PER_NODE = 10;

// Local time as fourteen digits, year to second, with no zone offset; tm_year counts from 1900 and
// tm_mon from 0, hence the corrections.
std::string CreationTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string text;
    AppendFormatted(text, "%04d%02d%02d%02d%02d%02d",
                    {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec});
    return text;
}

// Writes one /Pages node; `count` is the number of pages below it, not the number of kids.
void WriteNode(DocumentState& doc, int64_t node, int64_t parent, int count,
               const std::vector<int64_t>& kids) {
    doc.BeginObject(node);
    doc.out.Format("<<\n/Type /Pages\n/Count %d\n", {count});
    // A parent of 0 marks the root, which takes no /Parent entry.
    if (parent != 0) {
        doc.out.Format("/Parent %d 0 R\n", {parent});
    }
    doc.out.Write("/Kids [");
    for (int64_t kid : kids) {
        doc.out.Format("%ld 0 R\n", {kid});
    }
    doc.out.Write("]>>\nendobj\n");
}

// Writes the pages [first, first + count) as one subtree and returns its node. Groups of at most
// ten pages are the bottom-level nodes the pages already name as their parent.
int64_t WriteTree(DocumentState& doc, size_t first, size_t count, int64_t parent,
                  size_t& nextBottom) {
    // Ten pages or fewer is a leaf group: it takes the next reserved bottom node in order. Since
    // every group starts at a multiple of ten, the n-th leaf holds exactly the pages EndPage gave
    // the n-th bottom node.
    if (count <= PAGES_PER_NODE) {
        int64_t node = doc.bottomNodes[nextBottom++];
        std::vector<int64_t> kids(doc.pages.begin() + first, doc.pages.begin() + first + count);
        WriteNode(doc, node, parent, static_cast<int>(count), kids);
        return node;
    }
    // An inner node is reserved before its kids are written, so they can name it as their parent.
    int64_t node = doc.Reserve();
    size_t groupSize = PAGES_PER_NODE;
    // The group size is the largest power of ten times ten that is below `count`: for 25 pages it
    // stays 10 (groups 10, 10, 5); for 250 it becomes 100 (groups 100, 100, 50, each split again).
    while (groupSize * 10 < count) {
        groupSize *= 10;
    }
    std::vector<int64_t> kids;
    for (size_t start = 0; start < count; start += groupSize) {
        kids.push_back(
            WriteTree(doc, first + start, std::min(groupSize, count - start), node, nextBottom));
    }
    WriteNode(doc, node, parent, static_cast<int>(count), kids);
    return node;
}

void WriteInfo(DocumentState& doc) {
    doc.BeginObject(doc.info);
    doc.out.Write("<<\n");
    // INFO_KEYS follows InfoEntry from Keywords to Author, so index i picks the matching entry;
    // Producer, the sixth entry, is written after the dates.
    for (size_t i = 0; i < std::size(INFO_KEYS); ++i) {
        if (doc.infoEntries[i]) {
            doc.out.Write(INFO_KEYS[i]);
            WriteInfoValue(doc, *doc.infoEntries[i]);
            doc.out.Write("\n");
        }
    }
    doc.out.Write("/CreationDate ");
    // The creation time is stored without its "D:" prefix, which is added here and for the
    // modification date.
    WriteInfoValue(doc, "D:" + doc.creationTime);
    if (doc.modificationTime) {
        doc.out.Write("\n/ModDate ");
        WriteInfoValue(doc, "D:" + *doc.modificationTime);
    }
    doc.out.Write("\n/Producer ");
    const auto& producer = doc.infoEntries[static_cast<size_t>(InfoEntry::Producer)];
    WriteInfoValue(doc, producer ? std::string_view(*producer) : "Corvantis PDF Generator");
    doc.out.Write("\n>>\nendobj\n");
}

void WriteEncryptionDictionary(DocumentState& doc) {
    const SecurityHandler& security = *doc.security;
    // The dictionary takes a new object number, kept in the handler so the trailer's /Encrypt can
    // name it.
    int64_t number = doc.BeginObject();
    doc.security->dictionaryObject = number;
    std::string hexO, hexU;
    AppendHex(hexO, security.ownerValue().data(), security.ownerValue().size());
    AppendHex(hexU, security.userValue().data(), security.userValue().size());
    // The key length is held in bytes; times 8 gives /Length in bits.
    doc.out.Format("<<\n/Filter /Standard\n/V 2\n/Length %d\n/R 3\n/P %d\n/O<%s>\n/U<%s>\n>>\n"
                   "endobj\n",
                   {SecurityHandler::KEY_LENGTH * 8, security.permissions(), hexO, hexU});
}

void WriteXrefAndTrailer(DocumentState& doc) {
    // The offset is taken before "xref" is written, since startxref must point at that keyword.
    int64_t xref = doc.out.Offset();
    auto count = static_cast<int64_t>(doc.objects.size());
    // Entry 0 is the free head of the list with generation 65535; /Size counts it too.
    doc.out.Format("xref\n0 %ld\n0000000000 65535 f \n", {count});
    for (int64_t number = 1; number < count; ++number) {
        // Each in-use entry is the object's byte offset, padded to ten digits.
        doc.out.Format("%010ld 00000 n \n", {doc.objects[number]});
    }
    doc.out.Format("trailer\n<<\n/Size %ld\n/Info %ld 0 R\n/Root %ld 0 R\n",
                   {count, doc.info, doc.catalog});
    if (doc.security) {
        doc.out.Format("/Encrypt %ld 0 R\n", {doc.security->dictionaryObject});
    }
    // An encrypted document has its ID already from Encrypt, and the key was derived from it, so
    // it is only computed here when none exists.
    if (!doc.fileId) {
        doc.fileId = ComputeFileId(doc);
    }
    std::string id;
    AppendHex(id, doc.fileId->data(), doc.fileId->size());
    doc.out.Format("/ID[<%s><%s>]\n>>\nstartxref\n%ld\n%%%%EOF\n", {id, id, xref});
}

} // namespace

// Hashes the information entries, the creation time and a snapshot of the writer's state into the
// 16-byte ID used for both halves of /ID.
std::array<uint8_t, 16> ComputeFileId(DocumentState& doc) {
    md5_ctx ctx;
    md5_init(&ctx);
    for (const auto& entry : doc.infoEntries) {
        if (entry) {
            md5_update(&ctx, entry->size(), reinterpret_cast<const uint8_t*>(entry->data()));
        }
    }
    md5_update(&ctx, doc.creationTime.size(),
               reinterpret_cast<const uint8_t*>(doc.creationTime.data()));
    // The writer's state at this moment: where it stands in the file, and a clock and random
    // value so that two documents with equal information still differ.
    // value so that two documents with equal information still differ. An array, not a struct:
    // padding between members would be hashed uninitialised.
    const int64_t snapshot[] = {doc.out.Offset(), static_cast<int64_t>(doc.objects.size()),
                                static_cast<int64_t>(doc.pages.size()),
                                std::chrono::steady_clock::now().time_since_epoch().count(),
                                int64_t{std::random_device{}()}};
    md5_update(&ctx, sizeof snapshot, reinterpret_cast<const uint8_t*>(snapshot));
    std::array<uint8_t, 16> id;
    md5_digest(&ctx, id.size(), id.data());
    return id;
}

void WriteInfoValue(DocumentState& doc, std::string_view value) {
    std::string text;
    // Without encryption the value goes out as a literal string; with it, the bytes are enciphered
    // with the key for the information object and written as hex.
    if (!doc.security) {
        AppendLiteralString(text, value);
    } else {
        std::string bytes(value);
        Rc4Cipher cipher;
        // The key is the one for object doc.info, so this is only right for values inside the
        // information dictionary.
        doc.security->KeyFor(doc.info, cipher);
        cipher.Apply(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
        text.push_back('<');
        AppendHex(text, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        text.push_back('>');
    }
    doc.out.Write(text);
}

namespace {

// Closes the stream and puts the file's new version in its place; a stream that failed leaves the
// file as it was.
bool Finish(DocumentState& doc) {
    // The stream is closed first in either case; the replacement is moved out so it is released
    // when Finish returns.
    const bool streamed = doc.out.Close();
    std::unique_ptr<platform::FileReplacement> replacement = std::move(doc.replacement);
    if (!replacement) {
        // A writer opened on a bare stream has nothing to put in place and can only report that
        // the stream failed.
        return streamed || doc.Refuse("the document could not be written completely");
    }
    const platform::WriteResult placed =
        streamed ? replacement->Commit() : platform::WriteResult{doc.out.error()};
    return placed || doc.Refuse("cannot write " + replacement->target().string() + ": " +
                                platform::ErrorText(placed.error));
}

} // namespace

DocumentWriter::DocumentWriter(std::unique_ptr<DocumentState> state) : state_(std::move(state)) {}

// Defined here, where DocumentState is a complete type, so the unique_ptr member can destroy it.
DocumentWriter::~DocumentWriter() = default;

const std::string& DocumentWriter::LastError() const {
    return state_->lastError;
}

int DocumentWriter::OutputError() const {
    return state_->out.error();
}

std::unique_ptr<DocumentWriter> DocumentWriter::Open(const std::filesystem::path& path,
                                                     platform::FontService& fonts,
                                                     PdfVersion version, std::string* why) {
    // The path is passed on as the shown name, so a failure names the path the caller gave.
    return Open(std::make_unique<platform::FileReplacement>(path), fonts, version, why, path);
}

std::unique_ptr<DocumentWriter>
DocumentWriter::Open(std::unique_ptr<platform::FileReplacement> replacement,
                     platform::FontService& fonts, PdfVersion version, std::string* why,
                     const std::filesystem::path& shownName) {
    platform::WriteResult opened = replacement->opened();
    std::FILE* file = opened ? replacement->OpenStream() : nullptr;
    // The stream may fail after the replacement opened; errno gives the reason, with ENOMEM when
    // errno is 0 so that the result still counts as a failure.
    if (opened && file == nullptr) {
        opened = platform::WriteResult{errno != 0 ? errno : ENOMEM};
    }
    if (!opened) {
        if (why != nullptr) {
            const std::filesystem::path& name =
                shownName.empty() ? replacement->target() : shownName;
            *why = "cannot write " + name.string() + ": " + platform::ErrorText(opened.error);
        }
        return nullptr;
    }
    // The replacement is handed to the writer only once the writer exists; on failure it is
    // released here.
    auto writer = Open(file, fonts, version);
    if (writer) {
        writer->state_->replacement = std::move(replacement);
    }
    return writer;
}

std::unique_ptr<DocumentWriter> DocumentWriter::Open(std::FILE* file, platform::FontService& fonts,
                                                     PdfVersion version) {
    if (file == nullptr) {
        return nullptr;
    }
    auto doc = std::make_unique<DocumentState>(file);
    doc->fontService = &fonts;
    doc->version = version;
    doc->creationTime = CreationTime();
    // Capacity only; the object table grows as needed.
    doc->objects.reserve(2048);
    // The first bottom node, the catalog and the information dictionary are reserved before any
    // page, so their numbers are known while pages are written.
    doc->bottomNodes.push_back(doc->Reserve());
    doc->catalog = doc->Reserve();
    doc->info = doc->Reserve();
    doc->fonts.reserve(16);
    doc->xobjects.reserve(128);
    doc->ResetPageState();
    // The version's last digit gives the minor number: V13 is 13, and 13 % 10 gives "%PDF-1.3".
    doc->out.Format("%%PDF-1.%d\n", {static_cast<int>(version) % 10});
    const uint8_t binaryComment[] = {0x25, 0xE4, 0xE3, 0xCF, 0xD2, 0x0A, 0, 0, 0, 0};
    doc->out.Write(binaryComment, sizeof binaryComment);
    return std::unique_ptr<DocumentWriter>(new DocumentWriter(std::move(doc)));
}

bool DocumentWriter::Close() {
    DocumentState& doc = *state_;
    // Only the first call writes; later ones report success without touching the stream.
    if (doc.closed) {
        return true;
    }
    doc.closed = true;
    if (doc.pages.empty()) {
        // With no pages nothing is kept, so the file ends up empty.
        doc.out.Discard();
        return Finish(doc);
    }
    if (doc.pageState == PageState::PageOpen) {
        // EndPage does nothing while a graphics state is saved, so the level is forced to 0 to
        // make it end the open page.
        doc.level = 0;
        EndPage();
    }
    WriteInfo(doc);
    WriteFonts(doc);
    WriteAlphaStates(doc);
    const int64_t outline = WriteNavigation(doc);
    size_t nextBottom = 0;
    // The tree comes after everything else so every page and bottom node already exists; parent 0
    // makes the result the root.
    int64_t root = WriteTree(doc, 0, doc.pages.size(), 0, nextBottom);
    doc.BeginObject(doc.catalog);
    doc.out.Format("<<\n/Type /Catalog\n/Pages %ld 0 R\n", {root});
    if (outline != 0) {
        doc.out.Format("/Outlines %ld 0 R\n/PageMode /UseOutlines\n", {outline});
    }
    doc.out.Write(PageLabelsEntry(doc));
    doc.out.Write(">>\nendobj\n");
    // A number whose entry is still -1 has had no object written; an empty object gives the
    // cross-reference table an offset for it.
    for (size_t number = 1; number < doc.objects.size(); ++number) {
        if (doc.objects[number] == -1) {
            doc.BeginObject(static_cast<int64_t>(number));
            doc.out.Write("endobj\n");
        }
    }
    if (doc.security) {
        WriteEncryptionDictionary(doc);
    }
    WriteXrefAndTrailer(doc);
    return Finish(doc);
}

bool DocumentWriter::NewPage(float width, float height) {
    DocumentState& doc = *state_;
    // Written as a negated conjunction so that a NaN size is refused as well.
    if (doc.closed || !(width > 0 && height > 0)) {
        return false;
    }
    float low = doc.version == PdfVersion::V12 ? 72 : 3;
    float high = doc.version == PdfVersion::V12 ? 3240 : 14400;
    if (width < low || width > high || height < low || height > high) {
        return false;
    }
    // Beginning a page ends the open one, with the level forced to 0 as in Close.
    if (doc.pageState == PageState::PageOpen) {
        doc.level = 0;
        EndPage();
    }
    // The page object's number is reserved now; the object itself is written by EndPage once the
    // resources are known.
    doc.pages.push_back(doc.Reserve());
    doc.pageWidth = width;
    doc.pageHeight = height;
    doc.contents.clear();
    doc.mode = Mode::None;
    // The procedure-set flags and the records' usedOnPage flags gather what this page uses until
    // EndPage reads them.
    doc.procImageB = doc.procImageC = doc.procImageI = doc.procText = false;
    doc.ResetPageState();
    doc.pageRotation = 0;
    doc.pageState = PageState::PageOpen;
    doc.BeginContentStream();
    return true;
}

namespace {

// The page object: its place in the page tree, its resources and its content streams.
void WritePageObject(DocumentState& doc, int64_t resources) {
    // The parent is the newest bottom node, the one EndPage counted this page into.
    doc.BeginObject(doc.pages.back());
    doc.out.Format("<<\n/Type /Page\n/Parent %ld 0 R\n/Resources %ld 0 R\n/MediaBox [0 0 %f %f]\n"
                   "/Contents ",
                   {doc.bottomNodes.back(), resources, doc.pageWidth, doc.pageHeight});
    if (doc.compactOutput) {
        // Compact output's one stream needs no array.
        doc.out.Format("%ld 0 R\n", {doc.contents.front()});
    } else {
        doc.out.Write("[");
        for (int64_t stream : doc.contents) {
            doc.out.Format("%ld 0 R ", {stream});
        }
        doc.out.Write("]\n");
    }
    doc.out.Write(PageNavigation(doc));
    doc.out.Write(">>\nendobj\n");
}

// One resource dictionary (`/Font<<`, `/XObject<<`) naming, as `entry`, each record the page used
// by its index; left out when the page used none. The records are marked unused for the next
// page.
template <typename Record>
void AppendUsedRecords(std::string& text, const char* opening, const char* entry,
                       std::vector<Record>& records) {
    bool any = false;
    for (size_t id = 0; id < records.size(); ++id) {
        Record& record = records[id];
        if (!record.usedOnPage) {
            continue;
        }
        if (!any) {
            text += opening;
            any = true;
        }
        // The record's index is its name: font 2 is written as /F2.
        AppendFormatted(text, entry, {static_cast<int>(id), record.objectNumber});
        // Clearing the flag as the entry is written makes the next page start with nothing used.
        record.usedOnPage = false;
    }
    if (any) {
        text += ">>\n";
    }
}

// The page's resource dictionary: the procedure sets it needs, its fonts and its images.
std::string PageResources(DocumentState& doc) {
    // /PDF is always listed; the other procedure sets only when the page used them.
    std::string text = "<<\n/ProcSet [/PDF";
    if (doc.procImageB) {
        text += "/ImageB";
    }
    if (doc.procImageC) {
        text += "/ImageC";
    }
    if (doc.procImageI) {
        text += "/ImageI";
    }
    if (doc.procText) {
        text += "/Text";
    }
    text += "]\n";
    AppendUsedRecords(text, "/Font<<\n", "/F%d %ld 0 R\n", doc.fonts);
    AppendUsedRecords(text, "/XObject<<\n", "/I%d %ld 0 R\n", doc.xobjects);
    AppendUsedRecords(text, "/ExtGState<<\n", "/GS%d %ld 0 R\n", doc.alphaStates);
    text += ">>\n";
    return text;
}

} // namespace

void DocumentWriter::EndPage() {
    DocumentState& doc = *state_;
    // A page with a saved graphics state is left open; Close and NewPage set the level to 0 first.
    if (doc.pageState != PageState::PageOpen || doc.level > 0) {
        return;
    }
    doc.EndContentStream();
    if (doc.compactOutput) {
        doc.WriteGatheredContent();
    }
    doc.ResetPageState();
    // The eleventh page finds the node full at 10, so a new bottom node is reserved and the count
    // starts again; each page then counts itself.
    if (doc.pagesInNode == PAGES_PER_NODE) {
        doc.bottomNodes.push_back(doc.Reserve());
        doc.pagesInNode = 0;
    }
    ++doc.pagesInNode;
    // Built after the content stream ends, so every font, image and alpha state the page used has
    // set its flag.
    std::string resources = PageResources(doc);
    // Compact output lets a page share the dictionary of the page before when they are alike.
    const bool shared =
        doc.compactOutput && doc.lastResourcesObject != 0 && resources == doc.lastResources;
    // The comparison is on the full dictionary text; a new number is reserved only when nothing is
    // shared.
    const int64_t resourcesObject = shared ? doc.lastResourcesObject : doc.Reserve();
    // The page object comes first; the resources object follows under the number already reserved.
    WritePageObject(doc, resourcesObject);
    if (!shared) {
        doc.BeginObject(resourcesObject);
        doc.out.Write(resources);
        doc.out.Write("endobj\n");
    }
    // Only compact output remembers the last dictionary, so sharing never happens otherwise.
    if (doc.compactOutput) {
        doc.lastResources = std::move(resources);
        doc.lastResourcesObject = resourcesObject;
    }
    doc.pageState = PageState::AfterPage;
    // The page is flushed as it ends, so a write failure shows in OutputError from here on.
    doc.out.Flush();
}

void DocumentWriter::SetInfo(InfoEntry entry, std::string_view text) {
    if (!text.empty() && !state_->closed) {
        // The text is copied: the caller's view need not outlive the call.
        state_->infoEntries[static_cast<size_t>(entry)] = std::string(text);
    }
}

void DocumentWriter::SetCompactOutput(bool compact) {
    // Streams already written keep the form they were written in.
    if (state_->pages.empty()) {
        state_->compactOutput = compact;
    }
}

bool DocumentWriter::Encrypt(int32_t permission, std::string_view ownerPassword,
                             std::string_view userPassword) {
    DocumentState& doc = *state_;
    // Streams already written would stay plain while the dictionary claims them enciphered.
    if (doc.closed) {
        return doc.Refuse("document closed");
    }
    if (!doc.pages.empty()) {
        return doc.Refuse("a page has been begun already");
    }
    std::string refusal;
    auto owner = ToPdfDocEncoding(ownerPassword, refusal);
    // The user password is converted only when the owner's succeeded, so `refusal` holds the first
    // failure.
    auto user = owner ? ToPdfDocEncoding(userPassword, refusal) : std::nullopt;
    if (!user) {
        return doc.Refuse(refusal);
    }
    // The ID is fixed now because the handler derives its key from it; the trailer later writes
    // the same one.
    doc.fileId = ComputeFileId(doc);
    doc.security = std::make_unique<SecurityHandler>(permission, *owner, *user, *doc.fileId);
    // A successful call clears the reason left by an earlier failure.
    doc.lastError.clear();
    return true;
}

} // namespace pdfwriter::inline writer
