/*
 * Bakes small drawing sheets and compares the pictures and JSON that come out with values worked
 * out from the sheet. The fixture fills a scratch content folder with the art kit and links the
 * build's packages; bake() writes the sheet there and runs the art planner, and picture() and
 * expectJson() read the outputs back. The last test checks that a mistake is reported once, at its
 * own line.
 */
#include "tests/bake/scratch_bake.h"
#include "tools/bake/art/art.h"

#include <array>
#include <png.h>
#include <rapidjson/document.h>

namespace kestrune::bake {
namespace {

namespace fs = std::filesystem;
using Pixel = std::array<unsigned char, 4>;

// Pixels lie row by row from the top left: in a picture 40 wide, (19, 10) is number 10 * 40 + 19 =
// 419. An index past the end throws, which also fails a test whose picture could not be read, as
// that one holds no pixels.
struct Picture {
    unsigned width = 0;
    std::vector<Pixel> pixels;

    Pixel at(unsigned x, unsigned y) const { return pixels.at(y * width + x); }
};

class Art : public ScratchBake {
protected:
    Art()
    {
        // Made first, because a copy creates the last folder of its target but not the folders
        // above it.
        fs::create_directories(mSettings.contentDir + "/art");
        for (const std::string part : {"/art/kit", "/art/package-lock.json"})
            fs::copy(KESTRUNE_CONTENT_DIR + part, mSettings.contentDir + part);
        borrowPackages();
    }

    /// From the build, so that no test goes to the network.
    void borrowPackages()
    {
        fs::create_directories(mSettings.workDir());
        // Throws if the link is already there, so this may run once for each work folder. The work
        // folder follows the output folder, so a test that moves the output calls this again.
        fs::create_directory_symlink(KESTRUNE_BAKE_DIR "/bake/packages", mSettings.workDir() + "/packages");
    }

    /// The sheet's first line is the file's second.
    BakeReport bake(const std::string& sheet)
    {
        write("art/test.svg", "<svg>\n" + sheet + "\n</svg>");
        return runBake(mSettings, {{"art", planArt}});
    }

    Picture picture(const std::string& output) const
    {
        std::string bytes = baked(output);
        // A baked picture is PNG data with its bytes XORed with 0x34, followed by this marker in
        // plain letters. That holds for outputs named .jpg as well. The loop below garbles the
        // marker too, which does not matter, because libpng stops at the end of the picture.
        EXPECT_TRUE(bytes.ends_with("dataencrypto")) << output;
        for (char& byte : bytes)
            byte ^= 0x34;
        png_image image{.version = PNG_IMAGE_VERSION};
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
        // Has to be set between the two libpng calls: it asks for four bytes a pixel, the size of
        // a Pixel. The row stride of 0 passed below means rows without gaps.
        image.format = PNG_FORMAT_RGBA;
        Picture picture{image.width, std::vector<Pixel>(image.width * image.height)};
        png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr);
        return picture;
    }

    void expectJson(const std::string& output, const char* expected) const
    {
        rapidjson::Document actual;
        rapidjson::Document wanted;
        actual.Parse(baked(output).c_str());
        // Catches a slip in the test's own text. An output that is missing or broken parses to
        // null and fails in the comparison, which ignores spacing and the order of members.
        ASSERT_FALSE(wanted.Parse(expected).HasParseError());
        EXPECT_TRUE(actual == wanted) << baked(output);
    }
};

constexpr Pixel clear{0, 0, 0, 0};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};

TEST_F(Art, BakesTheSameBytesAnywhereAndRedoesOnlyTheChangedPicture)
{
    const std::string sheet = R"(<picture file="a.jpg" size="200x120"><scene object="swan"/></picture>
        <picture file="b.png" size="160x60"><button glyph="play"><label>Go</label><flag name="DE"/></button></picture>)";
    ASSERT_THAT(bake(sheet).problems.lines(), testing::IsEmpty());
    const std::string first = baked("assets/a.jpg") + baked("assets/b.png");

    fs::rename(mSettings.contentDir, mRoot + "/moved");
    mSettings.contentDir = mRoot + "/moved";
    // The folder has moved and the two empty lines shift the line numbers, yet neither may count
    // as a change to the pictures.
    EXPECT_EQ(bake("\n\n" + sheet).baked, 0);

    mSettings.outputDir = mRoot + "/elsewhere";
    // The new output folder has its own work folder without packages. Nothing baked before is
    // found there, so the next bake draws both pictures afresh.
    borrowPackages();
    bake(sheet);
    // Compared inside EXPECT_TRUE, so that a failure does not print whole pictures.
    EXPECT_TRUE(baked("assets/a.jpg") + baked("assets/b.png") == first);

    std::string edited = sheet;
    // The label belongs to b.png alone, so one picture is redone. replace() alters `edited`
    // itself, so the bake after this one sees the same sheet and its two redone pictures are due
    // to the key alone.
    EXPECT_EQ(bake(edited.replace(edited.find("Go"), 2, "On")).baked, 1);
    ++mSettings.resourceKey;
    EXPECT_EQ(bake(edited).baked, 2);
}

TEST_F(Art, TemplatesPalettesAndBoxesPutColoursWhereTheySay)
{
    // The plate is half of 40 wide and centred on 40 * 3 / 4 = 30, so it covers columns 20 to 39.
    // The white plate inside it starts 8 further in, at 28. Hence column 19 is clear, 27 has the
    // palette's red and 28 is white. The second palette's 20% white gives an alpha of 255 / 5 = 51
    // with the colour still at 255.
    bake(
        R"(<template name="half" fill="tile"><plate size="50%x100%" x="{w * 3 / 4}" fill="{fill}"><children/></plate></template>
        <palette name="hot" n="1" tile="#f00"/><palette name="misty" n="2" tile="20% white"/>
        <for palette="hot, misty">
          <picture file="{n}.png" size="40x20" to="server"><half><plate inset="8" fill="white"/></half></picture>
        </for>)");
    const Picture hot = picture("server/1.png");
    EXPECT_EQ(hot.at(19, 10), clear);
    EXPECT_EQ(hot.at(27, 10), red);
    EXPECT_EQ(hot.at(28, 10), white);
    EXPECT_EQ(picture("server/2.png").at(20, 10), (Pixel{255, 255, 255, 51})) << "alpha is straight";
}

TEST_F(Art, EffectsKeepWhatTheyDecorateAndLongLabelsAreWhole)
{
    // The plate of 20 sits in the middle of 40 and covers columns 10 to 29, so column 8 shows the
    // halo alone, over a clear ground.
    bake(R"(<picture file="halo.jpg" size="40" clear="true"><plate size="20" fill="white" halo="#f00"/></picture>
        <picture file="label.png" size="300x20"><label font="40" weight="700">MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM</label></picture>)");
    const Picture halo = picture("assets/halo.jpg");
    EXPECT_EQ(halo.at(20, 20), white);
    EXPECT_THAT(halo.at(8, 20), testing::ElementsAre(255, 0, 0, testing::Gt(30)));

    const Picture label = picture("assets/label.png");
    // Adds up the alpha of the last ten columns at half height. More than 255 is more than one
    // solid pixel's worth, so the letters reach the right end.
    int inkAtTheEnd = 0;
    for (unsigned x = 290; x < 300; ++x)
        inkAtTheEnd += label.at(x, 10)[3];
    EXPECT_GT(inkAtTheEnd, 255);
}

TEST_F(Art, AnArmatureNamesTheFramesOfItsSheet)
{
    // The loop makes two layers with the same drawing, which share frame 0 and differ only in x.
    // The scale keys read time:value and an optional easing; the one without gets "linear", both
    // axes receive the same keys, and the last key's time, 0.4, becomes the duration.
    bake(R"(<armature file="fx/hit.ExportJson">
        <for x="-5, 5"><layer size="8" x="{x}"><plate fill="#f00"/></layer></for>
        <layer size="4x6" additive="true" scale="0:0.2 out, 0.4:1"><plate/></layer></armature>)");
    expectJson("assets/fx/hit.ExportJson", R"({"name": "hit", "sheet": "hit0.plist", "size": [8, 8], "movements":
        {"Animation1": {"duration": 0.4, "loop": false, "layers": [
          {"frame": "fx/hit/0", "additive": false, "x": [[0, -5]]}, {"frame": "fx/hit/0", "additive": false, "x": [[0, 5]]},
          {"frame": "fx/hit/1", "additive": true,
           "scaleX": [[0, 0.2, "out"], [0.4, 1, "linear"]], "scaleY": [[0, 0.2, "out"], [0.4, 1, "linear"]]}]}}})");
    // Frames start 2 pixels in and stand 2 apart: the first covers columns 2 to 9, so the second
    // begins at 12. The pixels read below are the last red column, the gap and the first white
    // column.
    expectJson("assets/fx/hit0.plist",
               R"({"texture": "hit0.png", "frames": {"fx/hit/0": [2, 2, 8, 8], "fx/hit/1": [12, 2, 4, 6]}})");
    const Picture sheet = picture("assets/fx/hit0.png");
    EXPECT_THAT((std::array{sheet.at(9, 2), sheet.at(10, 2), sheet.at(12, 2)}),
                testing::ElementsAre(red, clear, white));
}

TEST_F(Art, ParticlesFontsAndPackagesAreWrittenAsTheEngineReadsThem)
{
    bake(R"(<particles file="fx/snow.plist" count="9" life="4" gravity="0 -30" colours="white #f00" warm="true">
          <picture size="8"/></particles>
        <font file="f.fnt" size="10x12" characters="X" advance="7"/>
        <digits file="d.png" size="6x8"><if value="{character}" is="9"><plate/></if></digits>
        <package file="ui/p.json"><component name="main" size="100x80" controllers="c1: a b">
          <text name="t" y="10" size="60x20" when="c1: b"/></component></package>)");
    // The single life value becomes a pair with 0 as its second number, and colours become RGBA.
    expectJson("assets/fx/snow.plist", R"({"texture": "snow.png", "frames": {"fx/snow.png": [0, 0, 8, 8]}, "emitter":
        {"count": 9, "life": [4, 0], "gravity": [0, -30], "warm": true, "colours": [[255, 255, 255, 255], [255, 0, 0, 255]]}})");
    // A glyph holds its place in the texture, its size and then its advance: 2, 2, 10, 12 and 7.
    expectJson("assets/f.fnt", R"({"texture": "f.png", "lineHeight": 12, "glyphs": {"X": [2, 2, 10, 12, 7]}})");
    // The y axis is turned over: 10 in a component 80 high becomes 80 - 10 = 70. The x that is not
    // given becomes the middle, 50.
    expectJson("assets/ui/p.json", R"({"components": {"main": {"size": [100, 80], "button": false,
        "controllers": {"c1": ["a", "b"]},
        "children": [{"type": "text", "name": "t", "at": [50, 70], "size": [60, 20], "when": {"c1": ["b"]}}]}}})");
    // Ten digits of 6 pixels make 60, and the 9 fills the last cell from column 54 on.
    const Picture digits = picture("assets/d.png");
    EXPECT_EQ(digits.width, 60u);
    EXPECT_THAT((std::array{digits.at(53, 4), digits.at(54, 4)}), testing::ElementsAre(clear, white));
}

TEST_F(Art, AMistakeIsReportedAtItsLineOfTheSheet)
{
    const std::pair<std::string, std::string> drawings[] = {
        {"<buton/>", "did you mean button"},
        {R"(<card colour="red"/>)", "has no colour"},
        {R"(<button fill="rewrad"/>)", "did you mean reward"},
        {R"(<icon object="gift"/>)", "wrapped-gift"},
        {R"(<glyph name="hous"/>)", "did you mean house"},
        {R"(<card x="{w / n}"/>)", "nothing is named \"n\""},
        {R"(<card size="big"/>)", "not a length"},
        {R"(<for a="1..3" b="1, 2"/>)", "2 entries, not 3"},
        {R"(<template name="again"><again/></template><again/>)", "uses itself"},
        {"<label>음</label>", "cannot write"},
        {"<card size=8/>", "XML"},
    };
    // The matcher accepts exactly one problem, so a mistake must not cause further reports.
    for (const auto& [drawing, reason] : drawings)
        EXPECT_THAT(bake("<picture file=\"a.png\" size=\"8\">\n" + drawing + "</picture>"),
                    failsAt("test.svg:3", reason));

    const std::pair<std::string, std::string> products[] = {
        {R"(<picture file="a.png"/>)", "needs a size"},
        {R"(<picture file="a.gif" size="8"/>)", ".png or .jpg"},
        {R"(<particles file="a.plist" life="long"><picture size="8"/></particles>)", "life takes"},
        {R"(<armature file="a.ExportJson"><layer size="8" x="1:0, 0:5"/></armature>)", "order of time"},
        {R"(<package file="a.json"><component name="a"><fill when="c1: b"/></component></package>)", "no controller"},
    };
    for (const auto& [product, reason] : products)
        EXPECT_THAT(bake(product), failsAt("test.svg:2", reason));
}

} // namespace
} // namespace kestrune::bake
