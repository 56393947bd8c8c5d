#include "pdfwriter/writer/document_writer.h"

namespace pdfwriter {

class DocumentState {};

DocumentWriter::DocumentWriter(std::unique_ptr<DocumentState> state) : state_(std::move(state)) {}
DocumentWriter::~DocumentWriter() = default;

std::unique_ptr<DocumentWriter> DocumentWriter::Open(const std::filesystem::path&,
                                                     platform::FontService&, PdfVersion) {
    return nullptr;
}
void DocumentWriter::Close() {}
bool DocumentWriter::NewPage(float, float) {
    return false;
}
void DocumentWriter::EndPage() {}
void DocumentWriter::SetInfo(InfoEntry, std::string_view) {}
void DocumentWriter::MoveTo(float, float) {}
void DocumentWriter::LineTo(float, float) {}
void DocumentWriter::CurveTo(float, float, float, float, float, float) {}
void DocumentWriter::Rectangle(float, float, float, float) {}
void DocumentWriter::Stroke() {}
void DocumentWriter::Fill() {}
void DocumentWriter::StrokeAndFill() {}
void DocumentWriter::SetFillColor(float, float, float) {}
void DocumentWriter::SetStrokeColor(float, float, float) {}
void DocumentWriter::SetLineWidth(float) {}
void DocumentWriter::SetLineCap(int) {}
void DocumentWriter::SetLineJoin(int) {}
void DocumentWriter::SetMiterLimit(float) {}
bool DocumentWriter::SaveState() {
    return false;
}
void DocumentWriter::RestoreState() {}
void DocumentWriter::ConcatMatrix(float, float, float, float, float, float) {}
int DocumentWriter::AddFont(std::string_view, bool) {
    return -1;
}
int DocumentWriter::SelectFont(int, float) {
    return -1;
}
void DocumentWriter::SelectStyle(bool, int) {}
void DocumentWriter::SetCharSpacing(float) {}
void DocumentWriter::SetWordSpacing(float) {}
void DocumentWriter::SetLeading(float) {}
void DocumentWriter::SetRise(float) {}
void DocumentWriter::SetRotation(float) {}
void DocumentWriter::SetUnderline(bool) {}
void DocumentWriter::TextOutXY(float, float, std::string_view) {}
void DocumentWriter::TextOut(std::string_view) {}
float DocumentWriter::StringWidth(std::string_view) const {
    return 0;
}
bool DocumentWriter::ImageOut(float, float, const std::filesystem::path&, float, float) {
    return false;
}
bool DocumentWriter::ImageOutMem(float, float, const uint8_t*, int, int, float, float) {
    return false;
}
bool DocumentWriter::Encrypt(int32_t, std::string_view, std::string_view) {
    return false;
}

} // namespace pdfwriter
