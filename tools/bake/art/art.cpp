/*
 * Plans the jobs that bake pictures, their descriptions and the fonts. Each sheet is expanded into
 * elements, each element becomes a product, and its descriptions are added as files while its
 * picture becomes a job that draws later. The jobs share one Library through a shared_ptr, which
 * keeps it alive after planning has ended. Every job carries a fingerprint of what its output
 * depends on.
 */
#include "tools/bake/art/art.h"

#include "tools/bake/art/bitmap.h"
#include "tools/bake/art/expander.h"
#include "tools/bake/art/library.h"
#include "tools/bake/art/products.h"

namespace kestrune::bake {
namespace {

// One file of a package, written under each of the output names.
struct FontFile {
    std::vector<std::string> outputs;
    std::string package; ///< the file below the packages' folder
};

/// The game asks for its one typeface under two names; the faces of the scripts that it lacks lie beside it, rounded
/// as it is.
const FontFile fontFiles[] = {
    {{"assets/fonts/arial.ttf", "assets/fonts/FRAMD.TTF"},
     "@expo-google-fonts/m-plus-rounded-1c/700Bold/MPLUSRounded1c_700Bold.ttf"},
    {{"assets/fonts/scripts/han_simplified.ttf"},
     "@expo-google-fonts/zcool-kuaile/400Regular/ZCOOLKuaiLe_400Regular.ttf"},
    {{"assets/fonts/scripts/han_traditional.ttf"},
     "@fontsource/huninn/files/huninn-chinese-traditional-400-normal.woff2"},
    {{"assets/fonts/scripts/hangul.ttf"}, "@expo-google-fonts/jua/400Regular/Jua_400Regular.ttf"},
    {{"assets/fonts/scripts/devanagari.ttf"}, "@expo-google-fonts/baloo-2/600SemiBold/Baloo2_600SemiBold.ttf"},
    {{"assets/fonts/scripts/arabic.ttf"},
     "@expo-google-fonts/baloo-bhaijaan-2/600SemiBold/BalooBhaijaan2_600SemiBold.ttf"},
};

// Plans the drawing of one picture; the pixels are made only when job.make runs.
Job pictureJob(const Place& place, const std::string& root, Product product, std::shared_ptr<Library> library, int key)
{
    constexpr double pixelsPerSecond = 3e6;
    const Texture& texture = product.texture;
    Job job{place, {root + product.pictureFile}};
    // The key and the file format count as inputs because both change the bytes written, even when
    // the drawing stays the same.
    job.inputs =
        fingerprint({texture.digest(), product.isJpeg ? "jpeg" : "png", library->digest(), std::to_string(key)});
    // An estimate in seconds: 1500 x 1000 pixels count as 0.5.
    job.cost = texture.width * texture.height / pixelsPerSecond;
    // texture refers into product, so everything that reads it has to come before this move.
    job.make = [product = std::move(product), library, key](Problems& problems) {
        Bitmap bitmap(product.texture.width, product.texture.height);
        bitmap.draw(product.texture, *library, problems);
        return std::vector{scrambled(product.isJpeg ? bitmap.jpeg() : bitmap.png(), key)};
    };
    return job;
}

void planProduct(Plan& plan, const Element& element, const std::shared_ptr<Library>& library)
{
    // Collected apart from the plan's own problems, so that a fault in this element stops only
    // this element, and earlier ones don't.
    Problems problems;
    Product product = productOf(element, problems);
    plan.problems.add(problems);
    if (!problems.empty()) return;
    const std::string root = element.get("to", "assets") + '/';
    // The descriptions must be added before the product is moved into the picture's job.
    for (const auto& [file, json] : product.descriptions)
        plan.addFile(element.place, root + file, json + '\n');
    // A product may consist of descriptions alone.
    if (product.pictureFile.empty()) return;
    plan.add(pictureJob(element.place, root, std::move(product), library, plan.settings.resourceKey));
}

} // namespace

void planArt(Plan& plan)
{
    const auto library = std::make_shared<Library>(plan.settings);
    const Expander expander(plan.settings.contentDir, plan.problems);
    for (const std::string& sheet : expander.sheets()) {
        for (const Element& element : expander.expand(sheet))
            planProduct(plan, element, library);
    }
    for (const auto& [outputs, file] : fontFiles) {
        plan.add({{plan.settings.contentDir + "/art/package.json"},
                  outputs,
                  fingerprint({library->digest(), file}),
                  [library, file, count = outputs.size()](Problems& problems) {
                      // One copy of the font for each output, so the first entry returns the same
                      // bytes twice.
                      return std::vector(count, library->fontFile(file, problems));
                  }});
    }
}

} // namespace kestrune::bake
