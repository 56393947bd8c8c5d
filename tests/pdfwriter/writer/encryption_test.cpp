#include "tests/pdfwriter/writer/writer_fixture.h"

namespace {

using pdfwriter::InfoEntry;

// The encryption dictionary the trailer names (the trailer comes after every enciphered byte).
std::string EncryptionDictionary(const std::string& pdf) {
    size_t at = pdf.rfind("/Encrypt ");
    return at == std::string::npos
               ? std::string()
               : pdfwriter::writer::test::ObjectText(pdf, std::stol(pdf.substr(at + 9)));
}

class EncryptionTest : public WriterTest {
  protected:
    // A document with text, an image, an embedded font and information entries.
    std::string WriteDocument(int32_t permission, const std::string& owner,
                              const std::string& user) {
        EXPECT_TRUE(writer->Encrypt(permission, owner, user));
        writer->SetInfo(InfoEntry::Title, "Secret puzzle");
        int font = writer->AddFont("Liberation Sans", true);
        writer->NewPage(595, 842);
        writer->SelectFont(font, 12);
        writer->TextOutXY(72, 700, "Hidden words");
        std::vector<uint8_t> pixels(4 * 4 * 3, 0x7F);
        writer->ImageOutMem(100, 100, pixels.data(), 4, 4);
        writer->EndPage();
        return Finish();
    }
};

TEST_F(EncryptionTest, PrintingOnlyGivesP3900) {
    std::string pdf = WriteDocument(4, "owner", "user");
    EXPECT_NE(pdf.find("<<\n/Filter /Standard\n/V 2\n/Length 128\n/R 3\n/P -3900\n/O<"),
              std::string::npos);
    size_t dict = pdf.find("/Filter /Standard");
    std::string number = pdf.substr(pdf.rfind('\n', dict - 12) + 1);
    number = number.substr(0, number.find(' '));
    EXPECT_NE(pdf.find("/Encrypt " + number + " 0 R\n"), std::string::npos);
    // Information values only as hexadecimal strings; lengths stay plain numbers.
    std::string info = pdfwriter::writer::test::ObjectText(pdf, 3);
    EXPECT_EQ(info.find('('), std::string::npos) << info;
    EXPECT_NE(info.find("/Title <"), std::string::npos) << info;
    size_t length = pdf.find("/Length ", pdf.find("stream\n") - 40) + 8;
    std::string lengthText =
        pdfwriter::writer::test::ObjectText(pdf, std::stol(pdf.substr(length)));
    EXPECT_GT(std::stol(lengthText), 0) << lengthText;
    EXPECT_EQ(lengthText.find_first_not_of("0123456789\n"), std::string::npos) << lengthText;
    EXPECT_EQ(pdf.find("Hidden"), std::string::npos);
}

TEST_F(EncryptionTest, ReadersOpenWithEitherPassword) {
    WriteDocument(4, "owner", "user");
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path(), "user"));
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path(), "owner"));
    int code = 0;
    pdfwriter::writer::test::Run("qpdf", {"--check", "--password=wrong", path().string()}, &code);
    EXPECT_NE(code, 0);
    std::string text =
        pdfwriter::writer::test::Run("pdftotext", {"-upw", "user", path().string(), "-"});
    EXPECT_NE(text.find("Hidden words"), std::string::npos);
    std::string info = pdfwriter::writer::test::Run("pdfinfo", {"-opw", "owner", path().string()});
    EXPECT_NE(info.find("Secret puzzle"), std::string::npos) << info;
}

TEST_F(EncryptionTest, EmptyUserPasswordOpensWithoutAsking) {
    WriteDocument(-1, "owner", "");
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    std::string text = pdfwriter::writer::test::Run("pdftotext", {path().string(), "-"});
    EXPECT_NE(text.find("Hidden words"), std::string::npos);
    std::string decrypted = (dir / "plain.pdf").string();
    int code = -1;
    pdfwriter::writer::test::Run("qpdf", {"--decrypt", "--qdf", path().string(), decrypted}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(tests::support::ReadFile(decrypted).find("(Hidden words)"), std::string::npos);
}

TEST_F(EncryptionTest, RefusedOnceAPageHasBegun) {
    writer->NewPage(595, 842);
    EXPECT_FALSE(writer->Encrypt(4, "o", "u"));
    writer->EndPage();
    EXPECT_EQ(Finish().find("/Encrypt"), std::string::npos);
}

TEST_F(EncryptionTest, SameInputsDifferOnlyThroughTheIdentifier) {
    std::string first = WriteDocument(4, "owner", "user");
    auto other = pdfwriter::DocumentWriter::Open(dir / "second.pdf", fonts);
    other->Encrypt(4, "owner", "user");
    other->NewPage(595, 842);
    other->EndPage();
    other->Close();
    std::string second = tests::support::ReadFile(dir / "second.pdf");
    auto valueOf = [](const std::string& pdf, const std::string& key) {
        std::string dictionary = EncryptionDictionary(pdf);
        size_t at = dictionary.find(key);
        EXPECT_NE(at, std::string::npos) << key << " in " << dictionary;
        return dictionary.substr(at, dictionary.find('>', at) - at);
    };
    // O depends on the passwords alone; U and the identifier differ between documents.
    EXPECT_EQ(valueOf(first, "/O<"), valueOf(second, "/O<"));
    EXPECT_NE(valueOf(first, "/U<"), valueOf(second, "/U<"));
    EXPECT_NE(pdfwriter::writer::test::FileIdHalves(first).first,
              pdfwriter::writer::test::FileIdHalves(second).first);
}

TEST_F(EncryptionTest, EmptyOwnerPasswordTakesTheUserPassword) {
    std::string pdf = WriteDocument(4, "", "user");
    // Neither the empty password nor a wrong one opens it; the user password does, as owner too.
    int code = 0;
    pdfwriter::writer::test::Run("qpdf", {"--check", "--password=", path().string()}, &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path(), "user"));
    std::string text = pdfwriter::writer::test::Run("pdftotext", {path().string(), "-"}, &code);
    EXPECT_EQ(text.find("Hidden words"), std::string::npos);
    // O is computed from the owner password and the user password alone (no identifier), so
    // ("", "user") must give the O of ("user", "user").
    auto other = pdfwriter::DocumentWriter::Open(dir / "second.pdf", fonts);
    other->Encrypt(4, "user", "user");
    other->NewPage(595, 842);
    other->EndPage();
    other->Close();
    std::string same = EncryptionDictionary(tests::support::ReadFile(dir / "second.pdf"));
    std::string dictionary = EncryptionDictionary(pdf);
    EXPECT_EQ(dictionary.substr(dictionary.find("/O<"), 70), same.substr(same.find("/O<"), 70));
}

} // namespace

namespace {

// Whether poppler opens the file with `password` taken byte for byte, as the security handler
// does (qpdf would also try the password's UTF-8 converted): `option` -upw or -opw.
bool OpensWithBytes(const std::filesystem::path& pdf, const std::string& password,
                    const char* option = "-upw") {
    int code = -1;
    pdfwriter::writer::test::Run("pdfinfo", {option, password, pdf.string()}, &code);
    return code == 0;
}

TEST_F(EncryptionTest, PasswordsGoInPdfDocEncodingCutTo32BytesAfterConversion) {
    // "Passwört" in UTF-8; 'ö' is 0xF6 in PDFDocEncoding. The owner password is 40 'é' (80 bytes
    // of UTF-8): cut before conversion it would keep 16 of them, after conversion it keeps 32.
    std::string owner;
    for (int i = 0; i < 40; ++i) {
        owner += "\xC3\xA9";
    }
    WriteDocument(4, owner, "Passw\xC3\xB6rt");
    EXPECT_TRUE(OpensWithBytes(path(), "Passw\xF6rt"));
    EXPECT_FALSE(OpensWithBytes(path(), "Passw\xC3\xB6rt"));
    EXPECT_TRUE(OpensWithBytes(path(), std::string(32, '\xE9'), "-opw"));
    EXPECT_FALSE(OpensWithBytes(path(), std::string(16, '\xE9'), "-opw"));
    // mupdf takes the password as typed, in UTF-8, and opens the file.
    int code = -1;
    pdfwriter::writer::test::Run("mutool",
                                 {"draw", "-q", "-p", "Passw\xC3\xB6rt", "-o",
                                  (dir / "page.ppm").string(), path().string(), "1"},
                                 &code);
    EXPECT_EQ(code, 0);
}

TEST_F(EncryptionTest, TheEuroSignAndTypographicMarksHaveTheirOwnCodes) {
    // U+20AC is 0xA0, U+2014 (em dash) 0x84, U+0141 (L with stroke) 0x95.
    WriteDocument(4, "", "\xE2\x82\xAC\xE2\x80\x94\xC5\x81");
    EXPECT_TRUE(OpensWithBytes(path(), "\xA0\x84\x95"));
}

TEST_F(EncryptionTest, PasswordsOutsidePdfDocEncodingAreRefusedWithTheReason) {
    struct Case {
        std::string password;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"Pass\xE2\x86\x92wort", "password character U+2192 not in PDFDocEncoding"},
        {"Passw\xF6rt", "password not valid UTF-8"},
        {"\xC3", "password not valid UTF-8"},
        {"\xC0\xAF", "password not valid UTF-8"}, // an overlong '/'
        {"soft\xC2\xAD-hyphen", "password character U+00AD not in PDFDocEncoding"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(writer->Encrypt(4, "owner", c.password));
        EXPECT_EQ(writer->LastError(), c.reason) << c.reason;
        EXPECT_FALSE(writer->Encrypt(4, c.password, "user"));
        EXPECT_EQ(writer->LastError(), c.reason) << c.reason;
    }
    writer->NewPage(100, 100);
    writer->EndPage();
    EXPECT_EQ(Finish().find("/Encrypt"), std::string::npos);
}

} // namespace
