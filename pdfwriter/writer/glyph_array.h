// A TJ array written straight into the page's operators.
#pragma once

#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/shaped_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pdfwriter::inline writer {

// A TJ array and its operator written into `shown`: codes gathered into literal strings, numbers
// between them. No code needs escaping (CidFor gives out none that would), so its two bytes go in
// as they are. A move after the last glyph changes nothing drawn and is left out.
class GlyphArray {
  public:
    explicit GlyphArray(std::string& shown) : shown_(shown) {}
    void Move(double thousandths) { pending_ += thousandths; }
    void Code(uint16_t cid) {
        Start();
        shown_ += static_cast<char>(cid >> 8);
        shown_ += static_cast<char>(cid & 0xFF);
    }
    // A shaped glyph drawn as `cid`: moved by its offset, then by its advance adjusted, and by
    // `spaceMove` when it is a space.
    void Glyph(uint16_t cid, const ShapedGlyph& g, double spaceMove) {
        Move(g.xOffset);
        Code(cid);
        Move(g.adjust - g.xOffset + (g.space ? spaceMove : 0));
    }
    // Codes as Code would have written them, with the moves between them: the bytes of a literal
    // string from its first code to its last.
    void Codes(std::string_view codes) {
        Start();
        shown_ += codes;
    }
    // Closes the array, when a glyph was added, so that another may follow.
    void Finish() {
        CloseString();
        pending_ = 0;
        if (open_) {
            shown_ += "] TJ\n";
            open_ = false;
        }
    }

  private:
    // The array and a string opened, and the moves since the last code written, for a code.
    void Start() {
        if (!open_) {
            shown_ += '[';
            open_ = true;
        }
        if (pending_ != 0) {
            CloseString();
            AppendReal(shown_, -pending_);
            pending_ = 0;
        }
        if (!inString_) {
            shown_ += '(';
            inString_ = true;
        }
    }
    void CloseString() {
        if (inString_) {
            shown_ += ')';
            inString_ = false;
        }
    }
    std::string& shown_;
    double pending_ = 0;
    bool open_ = false, inString_ = false;
};

} // namespace pdfwriter::inline writer
