/*
 * Draws an overview page with every picture of one sheet, scaled down where needed and captioned
 * with its file name and size. The sheet's elements become products, arrange() gives each a cell
 * and finds the page's height, and pageFor() makes the background and captions as one drawing. The
 * page is drawn first and the pictures on top of it, both placed by the same cells.
 */
#include "tools/bake/art/art.h"
#include "tools/bake/art/bitmap.h"
#include "tools/bake/art/expander.h"
#include "tools/bake/art/library.h"
#include "tools/bake/art/products.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

constexpr int pageWidth = 1600;
constexpr int gap = 12;
constexpr int captionHeight = 17;
constexpr int narrowestCell = 140;
constexpr double longestSide = 380;

// Position and size are in page pixels and are set by arrange(). The height is that of the scaled
// picture, without its captions.
struct Cell {
    Product product;
    double scale = 1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Sets the cells out in rows and returns the page's height.
int arrange(std::vector<Cell>& cells)
{
    int x = gap;
    int y = gap;
    int bottom = gap;
    for (Cell& cell : cells) {
        const Texture& texture = cell.product.texture;
        // Small pictures are never enlarged. One of 760 x 200 gets scale 0.5 and a cell of 380 x
        // 100; one of 50 x 50 keeps its size in a cell 140 wide, which leaves room for the
        // captions.
        cell.scale = std::min(1.0, longestSide / std::max(texture.width, texture.height));
        cell.width = std::max(narrowestCell, static_cast<int>(texture.width * cell.scale));
        cell.height = static_cast<int>(texture.height * cell.scale);
        // Four cells of 380 fit in a row, as the fourth starts at 1188 and ends with its gap at
        // 1580. The fifth starts a new row below the lowest cell so far.
        if (x + cell.width + gap > pageWidth) {
            x = gap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width + gap;
        // Leaves room for two captions and a gap: a cell at 12 with height 100 moves the bottom to
        // 158. Without any cells the page is just one gap high.
        bottom = std::max(bottom, y + cell.height + 2 * captionHeight + gap);
    }
    return bottom;
}

void addCaption(Drawing& page, const std::string& text, int x, int y, int width)
{
    // The number is the index that the import below is about to get, so this line must come before
    // the push_back.
    page.svg += fmt::format(R"(<use href="#import{}" x="{}" y="{}" width="{}" height="{}" fill="#c8d6ff"/>)",
                            page.imports.size(), x, y, width, captionHeight);
    page.imports.push_back(
        {.attributes = {{"align", "left"}, {"weight", "500"}, {"height", numberText(captionHeight)}}, .text = text});
}

/// The ground, a darker patch that shows each picture's edges, and the captions.
Drawing pageFor(const std::vector<Cell>& cells, int height)
{
    Drawing page{pageWidth, height, R"(<rect width="100%" height="100%" fill="#1b1d45"/>)"};
    for (const Cell& cell : cells) {
        const Texture& texture = cell.product.texture;
        // The patch is as wide as the scaled picture, not the cell, so that a narrow picture's
        // edge can be seen.
        page.svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#12143a"/>)", cell.x, cell.y,
                                texture.width * cell.scale, cell.height);
        const int below = cell.y + cell.height;
        addCaption(page, cell.product.pictureFile, cell.x, below, cell.width);
        // Gives the texture's full size, not the scaled one.
        addCaption(page, fmt::format("{}x{}", texture.width, texture.height), cell.x, below + captionHeight,
                   cell.width);
    }
    return page;
}

} // namespace

std::string contactPicture(const Settings& settings, const std::string& sheet, Problems& problems)
{
    const Expander expander(settings.contentDir, problems);
    if (std::ranges::count(expander.sheets(), sheet) == 0) {
        problems.add({settings.contentDir + "/art"},
                     "no sheet is named " + sheet + suggestions(sheet, expander.sheets()));
        return {};
    }
    std::vector<Cell> cells;
    for (const Element& element : expander.expand(sheet)) {
        Product product = productOf(element, problems);
        // Products that consist of descriptions alone have nothing to show.
        if (!product.pictureFile.empty()) cells.push_back({std::move(product)});
    }
    // Must run before the page is made, as it fills in the positions used there and below.
    const int height = arrange(cells);
    Library library(settings);
    Bitmap bitmap(pageWidth, height);
    bitmap.draw(stripOf({pageFor(cells, height)}), library, problems);
    for (const Cell& cell : cells)
        bitmap.draw(cell.product.texture, library, problems, cell.x, cell.y, cell.scale);
    return bitmap.png();
}

} // namespace kestrune::bake
