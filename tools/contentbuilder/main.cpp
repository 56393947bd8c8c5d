// Draws every picture of the content trees at build time, and writes their two documents:
//   gridlark-contentbuilder <staged content folder>
// Each edition folder holding a controlfile.txt gets its graphics folder filled; the menu picture
// is drawn from that edition's own icon table, so a hot area and its icon always agree.

#include "game/content/control_file.h"
#include "game/content/text_buffer.h"
#include "platform/system/fontconfig_fonts.h"
#include "tools/contentbuilder/art.h"
#include "tools/contentbuilder/documents.h"
#include "tools/contentbuilder/logos.h"
#include "tools/contentbuilder/menu_pictures.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace contentbuilder;

// Fills layout from an edition's control file: the product name, the box position and one entry
// per menu icon with its action, title and bounds. Icons are appended, so the caller passes a
// fresh layout. On a file that cannot be read or parsed, it names the file and the reason on
// standard error, returns false and leaves layout untouched.
bool ReadMenuLayout(const fs::path& controlFile, MenuLayout& layout) {
    gridlark::TextBuffer buffer;
    if (buffer.LoadTextFile(controlFile) != gridlark::TextBuffer::LoadResult::Loaded) {
        std::cerr << controlFile << ": cannot be read\n";
        return false;
    }
    std::string error;
    auto control = gridlark::ParseControlFile(buffer, error);
    if (!control) {
        std::cerr << controlFile << ": " << error << "\n";
        return false;
    }
    layout.productName = QString::fromStdString(control->productName);
    layout.box = QPoint(control->boxX, control->boxY);
    for (const gridlark::MenuIcon& icon : control->icons) {
        layout.icons.push_back({QString::fromStdString(icon.actionName),
                                QString::fromStdString(icon.title), icon.left, icon.right, icon.top,
                                icon.bottom});
    }
    return true;
}

// Wraps SavePicture so that a refused write names its path on standard error.
bool Save(const QImage& image, const fs::path& path) {
    if (!SavePicture(image, QString::fromStdString(path.string()))) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    return true;
}

bool BuildEdition(const fs::path& edition, platform::FontService& fonts) {
    MenuLayout layout;
    if (!ReadMenuLayout(edition / "controlfile.txt", layout)) {
        return false;
    }
    fs::path graphics = edition / "graphics";
    std::error_code error;
    // This overload of create_directories does not throw; if the folder cannot be made, each Save
    // below reports its own path instead.
    fs::create_directories(graphics, error);
    const QString& name = layout.productName;
    // The product name picks the logo's second line: "Endless Sudoku" for Quorrin, and the puzzle
    // count for any other name.
    bool endless = name == "Quorrin";
    QString line = endless ? "Endless Sudoku" : "25000 Sudoku puzzles";
    struct Picture {
        const char* file;
        QImage image;
    };
    // Every picture is drawn before the first one is saved. The three product logos share the name
    // and line and differ only in size and file name.
    const Picture pictures[] = {
        {"frontend.bmp", DrawFrontend(layout)},
        {"helpscreen.bmp", DrawHelpScreen(name)},
        {"developerlogo.bmp", DrawDeveloperLogo()},
        {"publisherlogo.bmp", DrawPublisherLogo()},
        {"playbutton.bmp", DrawButtonFace("Play", false)},
        {"viewbutton.bmp", DrawButtonFace("View", false)},
        {"cancelbutton.bmp", DrawButtonFace("Cancel", true)},
        {"clearbutton.bmp", DrawButtonFace("Clear", true)},
        {"deletebutton.bmp", DrawButtonFace("Delete", true)},
        {"productlogo.bmp", DrawProductLogo(239, 124, name, line)},
        {"productlogo.jpg", DrawProductLogo(200, 100, name, line)},
        {"productlogo2500.bmp", DrawProductLogo(200, 100, name, line)},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        // Save is called before the && so that one failed file does not stop the remaining files
        // from being written.
        ok = Save(picture.image, graphics / picture.file) && ok;
    }
    const std::string product = name.toStdString();
    // The documents embed the JPEG logo saved above, so they have to be written after the
    // pictures.
    const fs::path logo = graphics / "productlogo.jpg";
    struct Document {
        const char* file;
        bool (*write)(const fs::path&, const std::string&, const fs::path&, platform::FontService&);
    };
    for (const Document& document : {Document{"hintsandtips.pdf", WriteHintsAndTips},
                                     Document{"print instructions.pdf", WritePrintInstructions}}) {
        // Each writer gets the output path, product name, logo path and font service; a failure is
        // reported, but the other document is still written.
        if (!document.write(edition / document.file, product, logo, fonts)) {
            std::cerr << edition / document.file << ": cannot be written\n";
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gridlark-contentbuilder <staged content folder>\n";
        return 2;
    }
    // Set before the application object is built, so the pictures are drawn without a display;
    // fonts then come through fontconfig.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::FontconfigFonts fonts;
    fs::path root = argv[1];
    std::error_code error;
    bool ok = true;
    int editions = 0;
    // Only direct subfolders holding a controlfile.txt count as editions. If root cannot be
    // listed, error is set and the loop never runs, which leads to the no-edition exit below.
    for (const auto& entry : fs::directory_iterator(root, error)) {
        if (entry.is_directory() && fs::exists(entry.path() / "controlfile.txt")) {
            ++editions;
            ok = BuildEdition(entry.path(), fonts) && ok;
        }
    }
    if (editions == 0) {
        std::cerr << root << ": no content tree with a controlfile.txt\n";
        return 1;
    }
    // Exit code 2 is reserved for usage errors; 1 covers both an empty root and any file that
    // failed.
    return ok ? 0 : 1;
}
