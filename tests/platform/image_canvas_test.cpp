// A picture control keeps its canvas cheaply without changing a pixel of
// what it shows: a canvas nothing has drawn on is white without being in
// memory, and a hidden window's canvases are packed and come back as they
// were, clip included.
#include <gtest/gtest.h>

#include <memory>

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/platform.h"

namespace image_canvas_test {
using namespace kalvor::ui;

// A form with one picture control on a desktop of its own.
struct Screen {
    std::unique_ptr<Platform> p = Platform::headless(320, 240);
    Form form{"form"};
    Image* image = nullptr;
    Screen() {
        form.attach(p->desktop());
        form.setBounds(10, 10, 200, 150);
        form.setColor(rgb(0, 0, 128));
        image = &form.add(std::make_unique<Image>("Image1"));
        form.show();
    }
    const Bitmap& compose() { return p->desktop().compose(); }
};

// A picture of `colours` different colours, each pixel its own shade.
void paintShades(Bitmap& b, int colours) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const int k = (y * b.width() + x) % colours;
            b.setPixel(x, y, rgb(k & 255, (k >> 8) & 255, (k >> 16) & 255));
        }
}

// The canvas as the control's size made it: grown, then the control made
// smaller again (the canvas keeps its size), plain and stretched.
TEST(ImageCanvas, AnUnusedCanvasShowsWhiteAsAWhiteCanvasDoes) {
    struct Case {
        const char* what;
        bool stretch;
        int w1, h1, w2, h2;
    };
    const Case cases[] = {
        {"plain", false, 120, 80, 120, 80},
        {"plain, control made smaller", false, 150, 100, 60, 40},
        {"plain, canvas wider than the form", false, 260, 90, 260, 90},
        {"stretched", true, 120, 80, 120, 80},
        {"stretched, control made smaller", true, 150, 100, 60, 40},
        {"no height", false, 50, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen blank, used;
        for (Screen* s : {&blank, &used}) {
            s->image->stretch = c.stretch;
            s->image->setBounds(20, 15, c.w1, c.h1);
            s->image->setBounds(20, 15, c.w2, c.h2);
        }
        used.image->canvas();  // taken for writing, nothing drawn
        EXPECT_FALSE(blank.image->canvasInMemory() && c.w1 > 0 && c.h1 > 0);
        EXPECT_TRUE(blank.compose() == used.compose());
        EXPECT_EQ(blank.image->picture().width(), used.image->picture().width());
        EXPECT_EQ(blank.image->picture().height(), used.image->picture().height());
        EXPECT_TRUE(blank.image->picture() == used.image->picture());
    }
}

// A form that is one picture control is drawn straight onto the screen,
// keeping no picture of its own: the screen shows what the form's own
// picture would, the form's colour where the control leaves it bare and
// nothing of the control beyond the form's edges.
TEST(ImageCanvas, AOnePictureFormShowsWhatItsOwnPictureWould) {
    struct Case {
        const char* what;
        Rect form, image;
        bool stretch;
    };
    const Case cases[] = {
        {"one column in, as the main map", {10, 10, 200, 150}, {1, 0, 200, 150}, false},
        {"at the corner, of the form's size", {10, 10, 200, 150}, {0, 0, 200, 150}, false},
        {"reaching beyond the right and the bottom", {10, 10, 200, 150}, {30, 20, 250, 200}, false},
        {"the form partly off the screen", {-40, 200, 200, 150}, {5, 5, 100, 100}, false},
        {"stretched", {10, 10, 200, 150}, {10, 10, 120, 80}, true},
        {"a picture smaller than its control", {10, 10, 200, 150}, {4, 6, 150, 120}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        s.form.setBounds(c.form.x, c.form.y, c.form.w, c.form.h);
        s.image->stretch = c.stretch;
        s.image->setBounds(c.image.x, c.image.y, c.image.w, c.image.h);
        if (c.image.w == 150) s.image->setPicture(Bitmap(90, 70));  // the rest shows the form's colour
        paintShades(s.image->canvas(), 5000);
        const Bitmap shown = s.compose();
        Bitmap expected(shown.width(), shown.height(), kBlack);
        expected.draw(s.form.surface(), c.form.x, c.form.y);
        EXPECT_TRUE(shown == expected);
        if (c.image.x > 0 && c.form.x >= 0) {  // the bare column left of the control
            EXPECT_EQ(shown.pixel(c.form.x + c.image.x - 1, c.form.y + c.image.y + 2), rgb(0, 0, 128));
        }
    }
}

// A canvas of few colours, of many, and of more than a packing holds: the
// window hidden long enough packs the first two; shown again, the screen
// and the canvas are what they were, and drawing goes on where it stopped.
TEST(ImageCanvas, AHiddenWindowsCanvasComesBackPixelForPixel) {
    struct Case {
        const char* what;
        int colours;
        bool packs;
    };
    const Case cases[] = {
        {"one colour", 1, true},
        {"256 colours", 256, true},
        {"257 colours", 257, true},
        {"65,536 colours", 65536, true},
        {"more colours than a packing holds", 300 * 240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        s.form.setBounds(0, 0, 320, 240);
        s.image->setBounds(0, 0, 300, 240);
        Bitmap& canvas = s.image->canvas();
        paintShades(canvas, c.colours);
        canvas.setClip({5, 6, 100, 50});
        const Bitmap drawn = s.image->picture();
        const Bitmap shown = s.compose();

        s.form.hide();
        s.compose();
        s.compose();
        EXPECT_EQ(s.image->canvasInMemory(), !c.packs);

        s.form.show();
        EXPECT_TRUE(s.compose() == shown);
        EXPECT_TRUE(s.image->picture() == drawn);
        EXPECT_EQ(s.image->picture().clip().x, 5);
        EXPECT_EQ(s.image->picture().clip().w, 100);

        // Packed again, then drawn on: the drawing lands on the old pixels
        // within the clip that was set.
        s.form.hide();
        s.compose();
        s.compose();
        s.image->canvas().fill(kBlack);
        EXPECT_EQ(s.image->picture().pixel(5, 6), kBlack);
        EXPECT_EQ(s.image->picture().pixel(104, 55), kBlack);
        EXPECT_EQ(s.image->picture().pixel(4, 6), drawn.pixel(4, 6));
        EXPECT_EQ(s.image->picture().pixel(105, 56), drawn.pixel(105, 56));
    }
}

// A canvas in use on a hidden window (drawn on between frames) is not
// packed under the hands of the one drawing; the control made larger
// while packed grows its canvas and keeps what was drawn.
TEST(ImageCanvas, ACanvasInUseStaysAndAPackedOneGrowsWithItsControl) {
    Screen s;
    s.image->setBounds(0, 0, 100, 80);
    paintShades(s.image->canvas(), 500);
    const Bitmap drawn = s.image->picture();
    s.form.hide();
    for (int frame = 0; frame < 3; ++frame) {
        s.image->canvas().setPixel(1, 1, rgb(1, 2, frame));
        s.compose();
        EXPECT_TRUE(s.image->canvasInMemory()) << "frame " << frame;
    }
    s.image->canvas().setPixel(1, 1, drawn.pixel(1, 1));
    s.compose();
    s.compose();
    ASSERT_FALSE(s.image->canvasInMemory());
    s.image->setBounds(0, 0, 150, 90);
    const Bitmap& grown = s.image->picture();
    EXPECT_EQ(grown.width(), 150);
    EXPECT_EQ(grown.height(), 90);
    EXPECT_EQ(grown.pixel(99, 79), drawn.pixel(99, 79));
    EXPECT_EQ(grown.pixel(120, 85), kWhite);
}

}  // namespace image_canvas_test
