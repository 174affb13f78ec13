#include "tools/bake/art/art.h"

#include "tools/bake/art/bitmap.h"
#include "tools/bake/art/expander.h"
#include "tools/bake/art/library.h"
#include "tools/bake/art/products.h"

namespace kestrune::bake {
namespace {

Job pictureJob(const Place& place, const std::string& root, Product product, std::shared_ptr<Library> library, int key)
{
    constexpr double pixelsPerSecond = 3e6;
    const Texture& texture = product.texture;
    Job job{place, {root + product.pictureFile}};
    job.inputs =
        fingerprint({texture.digest(), product.isJpeg ? "jpeg" : "png", library->digest(), std::to_string(key)});
    job.cost = texture.width * texture.height / pixelsPerSecond;
    job.make = [product = std::move(product), library, key](Problems& problems) {
        Bitmap bitmap(product.texture.width, product.texture.height);
        bitmap.draw(product.texture, *library, problems);
        return std::vector{scrambled(product.isJpeg ? bitmap.jpeg() : bitmap.png(), key)};
    };
    return job;
}

void planProduct(Plan& plan, const Element& element, const std::shared_ptr<Library>& library)
{
    Problems problems;
    Product product = productOf(element, problems);
    plan.problems.add(problems);
    if (!problems.empty()) return;
    const std::string root = element.get("to", "assets") + '/';
    for (const auto& [file, json] : product.descriptions)
        plan.addFile(element.place, root + file, json + '\n');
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
    // The game asks for its one typeface under two names.
    plan.add({{plan.settings.contentDir + "/art/package.json"},
              {"assets/fonts/arial.ttf", "assets/fonts/FRAMD.TTF"},
              library->digest(),
              [library](Problems& problems) { return std::vector(2, library->fontFile(problems)); }});
}

} // namespace kestrune::bake
