// Draws every picture of the content trees at build time, and writes their two documents:
//   gridlark-contentbuilder <staged content folder>
// Each edition folder holding a controlfile.txt gets its graphics folder filled; the menu picture
// is drawn from that edition's own icon table, so a hot area and its icon always agree.

#include "game/content/control_file.h"
#include "game/content/text_buffer.h"
#include "platform/qt/doubled_picture_path.h"
#include "platform/system/fontconfig_fonts.h"
#include "tools/content-builder/art.h"
#include "tools/content-builder/documents.h"
#include "tools/content-builder/logos.h"
#include "tools/content-builder/menu_pictures.h"
#include "tools/content-builder/play_pictures.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tools::content_builder;

// Fills `layout` from the edition's control file, appending each icon in file order. `layout` is
// changed only after both the read and the parse succeed, and either failure is reported on
// standard error with the file's path.
bool ReadMenuLayout(const fs::path& controlFile, MenuLayout& layout) {
    game::TextBuffer buffer;
    if (buffer.LoadTextFile(controlFile) != game::TextBuffer::LoadResult::Loaded) {
        std::cerr << controlFile << ": cannot be read\n";
        return false;
    }
    std::string error;
    auto control = game::ParseControlFile(buffer, error);
    if (!control) {
        std::cerr << controlFile << ": " << error << "\n";
        return false;
    }
    layout.productName = QString::fromStdString(control->productName);
    layout.box = QPoint(control->boxX, control->boxY);
    for (const game::MenuIcon& icon : control->icons) {
        layout.icons.push_back({QString::fromStdString(icon.actionName),
                                QString::fromStdString(icon.title), icon.left, icon.right, icon.top,
                                icon.bottom});
    }
    return true;
}

// Reports the path of a picture that could not be saved, so the caller only has to fold the result
// into its overall flag.
bool Save(const QImage& image, const fs::path& path) {
    if (!SavePicture(image, QString::fromStdString(path.string()))) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    return true;
}

struct Picture {
    const char* file;
    QImage image;
};

// The pictures the game's windows show, with `scale` pixels to a design pixel.
std::vector<Picture> DrawWindowPictures(const MenuLayout& layout, const QString& line, int scale) {
    const QString& name = layout.productName;
    std::vector<Picture> pictures = {
        {"frontend.bmp", DrawFrontend(layout, scale)},
        {"helpscreen.bmp", DrawHelpScreen(name, scale)},
        {"developerlogo.bmp", DrawDeveloperLogo(scale)},
        {"publisherlogo.bmp", DrawPublisherLogo(scale)},
        {"playbutton.bmp", DrawButtonFace("Play", false, scale)},
        {"viewbutton.bmp", DrawButtonFace("View", false, scale)},
        {"cancelbutton.bmp", DrawButtonFace("Cancel", true, scale)},
        {"clearbutton.bmp", DrawButtonFace("Clear", true, scale)},
        {"deletebutton.bmp", DrawButtonFace("Delete", true, scale)},
        {"productlogo.bmp", DrawProductLogo(239, 124, name, line, scale)},
    };
    // The play screen's pictures are moved into the list after the ten window pictures.
    for (PlayPicture& picture : DrawPlayPictures(scale)) {
        pictures.push_back({picture.file, std::move(picture.image)});
    }
    return pictures;
}

bool BuildEdition(const fs::path& edition, platform::FontService& fonts) {
    MenuLayout layout;
    if (!ReadMenuLayout(edition / "controlfile.txt", layout)) {
        return false;
    }
    fs::path graphics = edition / "graphics";
    std::error_code error;
    fs::create_directories(graphics, error);
    const QString& name = layout.productName;
    // Only the single product name compared here gets the endless wording. Every other edition
    // gets the puzzle-count line, which is used under the product logo at every size.
    bool endless = name == "Quorrin";
    QString line = endless ? "Endless Sudoku" : "25000 Sudoku puzzles";
    bool ok = true;
    // The windows' pictures, at their design size and doubled beside it for windows that scale
    // them up.
    for (const int scale : {1, 2}) {
        // Each pass redraws every picture at that scale. At scale 2 the same file name is turned
        // into its doubled path, so both sizes sit side by side in the graphics folder.
        for (const Picture& picture : DrawWindowPictures(layout, line, scale)) {
            const QString file =
                scale == 1 ? QString(picture.file) : platform::DoubledPicturePath(picture.file);
            // Save is called before `&& ok`, so one failed picture does not stop the rest from
            // being attempted. The flag only records that something failed.
            ok = Save(picture.image, graphics / file.toStdString()) && ok;
        }
    }
    // The printed pages' logos, at the size they are printed at.
    ok = Save(DrawProductLogo(200, 100, name, line, 1), graphics / "productlogo.jpg") && ok;
    ok = Save(DrawProductLogo(200, 100, name, line, 1), graphics / "productlogo2500.bmp") && ok;
    const std::string product = name.toStdString();
    // This JPEG logo, saved just above, is handed to both documents, so it has to be written
    // before the loop below.
    const fs::path logo = graphics / "productlogo.jpg";
    struct Document {
        const char* file;
        bool (*write)(const fs::path&, const std::string&, const fs::path&, platform::FontService&);
    };
    // Both documents go into the edition folder itself, not into graphics. A failure is reported,
    // and the loop still tries the other document.
    for (const Document& document : {Document{"hintsandtips.pdf", WriteHintsAndTips},
                                     Document{"print instructions.pdf", WritePrintInstructions}}) {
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
    // This is set before the application object exists, so Qt can paint into images without
    // needing a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::FontconfigFonts fonts;
    fs::path root = argv[1];
    std::error_code error;
    bool ok = true;
    int editions = 0;
    // Only direct subfolders of the root that hold a controlfile.txt count. An unreadable root
    // leaves the loop empty, so the no-content-tree message below covers that case too.
    for (const auto& entry : fs::directory_iterator(root, error)) {
        if (entry.is_directory() && fs::exists(entry.path() / "controlfile.txt")) {
            ++editions;
            // The ordering matches BuildEdition: every edition is built even after an earlier one
            // fails.
            ok = BuildEdition(entry.path(), fonts) && ok;
        }
    }
    if (editions == 0) {
        std::cerr << root << ": no content tree with a controlfile.txt\n";
        return 1;
    }
    // Exit codes are 2 for wrong arguments, 1 when no edition was found or any file failed, and 0
    // otherwise.
    return ok ? 0 : 1;
}
