/// The widgets without a parameter: the logo, the label and the colour correction.

#include "support/editor_harness.h"
#include "support/test_images.h"
#include "support/widget_pictures.h"
#include "zandrel/graphics/text_face.h"
#include "zandrel/pbrwidgets/color_correction.h"
#include "zandrel/pbrwidgets/label.h"
#include "zandrel/pbrwidgets/logo.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

// At namespace scope, because the opener is a lambda without captures. The semicolon after each
// address makes a second opening show up in a comparison.
std::string openedLinks;

void watchLink(WebLink& link) {
    openedLinks.clear();
    link.targetUrl = "https://example.com/a";
    link.linkOpener = [](const char* url) { openedLinks += std::string{url} + ";"; };
}

struct Decoration : testing::Test {
    Font font{textFaceFile()};
    // A width of 256 gives the colour correction test one column for each grey level.
    PlainEditor editor{{256, 100}};
    EditorHarness user{editor};
};

TEST_F(Decoration, LogoIsBlendedAtItsSizeAndGlowsWhereItIsOpaque) {
    // The picture is shown at half its size, so its thirds of 40 columns become 20 wide, and x =
    // 10, 30 and 50 lie inside the opaque, the one-fifth and the transparent third.
    auto& logo = editor.place<UILogo>(
        {0, 0, 60, 20}, drawnImage(120, 40, [](int x, int) {
            return ColorRgba8{160, 170, 180, std::array<std::uint8_t, 3>{255, 51, 0}[x / 40]};
        }));
    logo.emissiveBase = 3;
    logo.emissiveHovered = 200;
    user.tick();
    EXPECT_EQ(user.diffuseAt({10, 10}), (ColorRgba8{160, 170, 180, 3}));

    // The pointer rests on the transparent third, yet the opaque third must light up: hovering
    // depends on the box and not on the picture's alpha.
    user.moveTo({50, 10});
    user.tick(100);
    EXPECT_EQ(user.diffuseAt({10, 10}), (ColorRgba8{160, 170, 180, 3 + 199}));
    // With a coverage of 51 / 255 = 0.2, red is 0.2 x 160 + 0.8 x 60 = 80. The hover glow falls
    // with the square of the coverage, 200 x 0.2 x 0.2 = 8, while the base glow of 3 is added in
    // full.
    EXPECT_EQ(user.diffuseAt({30, 10}), (ColorRgba8{80, 90, 100, 3 + 8}));
    EXPECT_EQ(user.diffuseAt({50, 10}), editor.backgroundDiffuse.withAlpha(3));

    watchLink(logo);
    // Press and release are at different points of the logo, and the link must still open once.
    user.drag({1, 1}, {5, 5});
    EXPECT_EQ(openedLinks, "https://example.com/a;");

    // A logo without a picture has nothing to blend in, and adds only its base glow.
    auto& blank = editor.place<UILogo>({100, 0, 160, 20}, OwnedImage<ColorRgba8>{});
    blank.emissiveBase = 3;
    user.tick();
    EXPECT_EQ(
        paintedArea(user.layers().diffuse.crop({100, 0, 160, 20}), editor.backgroundDiffuse.withAlpha(3)),
        IntRect{});
}

TEST_F(Decoration, LabelIsCentredAndRedrawnByItsSetters) {
    auto& label = editor.place<UILabel>({20, 20, 220, 80}, font, "HH");
    const auto inkAfterTick = [&] {
        user.tick();
        return paintedArea(user.layers().diffuse, editor.backgroundDiffuse);
    };
    const IntRect plain = inkAfterTick();
    // The box spans 20 to 220 and 20 to 80, so its centre is (120, 50).
    EXPECT_NEAR((plain.x1 + plain.x2) / 2.0, 120, 1);
    EXPECT_NEAR((plain.y1 + plain.y2) / 2.0, 50, 1);

    // Two letters have one gap between them, so the ink grows by the spacing once.
    label.setLetterSpacing(10);
    EXPECT_NEAR(inkAfterTick().width(), plain.width() + 10, 1);
    label.setTextSize(32);
    EXPECT_NEAR(inkAfterTick().height(), 2 * plain.height(), 2);
    // An empty text must also wipe the ink of the previous one.
    label.setText("");
    EXPECT_EQ(inkAfterTick(), IntRect{});
}

TEST_F(Decoration, LabelGlowsAndOpensItsLinkOnlyWhenClickable) {
    auto& label = editor.place<UILabel>({20, 20, 220, 80}, font, "H");
    watchLink(label);
    // The alpha of the text colour is its glow. While the label is not clickable, the pointer
    // resting on it adds nothing, so 250 arrives unchanged.
    label.setTextColor({255, 255, 255, 250});
    EXPECT_FALSE(user.click({30, 30}));
    user.tick();
    EXPECT_EQ(user.diffuseAt({120, 50}).a, 250);

    label.clickable = true;
    // Leaving first makes the click enter the label anew, now that it is clickable.
    user.leaveWindow();
    EXPECT_TRUE(user.click({30, 30}));
    user.tick();
    EXPECT_EQ(user.diffuseAt({120, 50}).a, 255);
    EXPECT_EQ(openedLinks, "https://example.com/a;");

    // Hovering adds 40, as 10 becomes 50 here. The same 40 on top of 250 had to stop at 255 above.
    label.setTextColor({255, 255, 255, 10});
    user.tick();
    EXPECT_EQ(user.diffuseAt({120, 50}).a, 50);
}

TEST_F(Decoration, ColorCorrectionGradesWhatLiesBelowIt) {
    // Column x holds grey level x, which lets graded() look up the result for a level by its
    // position.
    editor.place<UILogo>({0, 0, 256, 1}, drawnImage(256, 1, [](int x, int) {
                             const auto grey = static_cast<std::uint8_t>(x);
                             return ColorRgba8{grey, grey, grey, 255};
                         }));
    auto& correction = editor.place<UIColorCorrection>({0, 0, 256, 100});
    // Puts the correction above the logo, whose pixels it is to change.
    correction.setZOrder(1);
    const auto graded = [&](int grey) {
        user.tick();
        return user.pixelAt({grey, 0});
    };
    for (int grey = 0; grey < 256; ++grey)
        ASSERT_EQ(graded(grey).g, grey);

    correction.setLevelsMatrix(
        {{{-0.21f, 0.99f, 1.01f, 0.03f}, {-0.09f, 0.85f, 0.98f, -0.14f}, {.gamma = 2}}});
    EXPECT_EQ(graded(44).r, 0);
    EXPECT_EQ(graded(45).r, 1);
    // A gamma of 2 is a square root: 255 x (64 / 255)^0.5 is 127.7, which rounds to 128.
    EXPECT_EQ(graded(64).b, 128);
    EXPECT_EQ(graded(255), (ColorRgba8{255, 248, 255, 255}));

    // At full contrast the result fits v x v x (3 - 2v), where v = 51 / 255 = 0.2 makes the last
    // factor 2.6.
    correction.setLevelsForAllChannels({.contrast = 1});
    EXPECT_EQ(graded(51), (ColorRgba8{27, 27, 27, 255})); // 255 x 0.2 x 0.2 x 2.6
    // Red stays at 51, so neither the contrast passed here nor the one set before has an effect. A
    // gain that is not a number and a gamma of zero both have to end in black.
    correction.setLevelsWithoutContrast({.contrast = 1}, {.gain = NAN}, {.gamma = 0});
    EXPECT_EQ(graded(51), (ColorRgba8{51, 0, 0, 255}));

    user.moveTo({5, 0});
    EXPECT_FALSE(correction.isHovered());
}

} // namespace
