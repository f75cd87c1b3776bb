// The screen blur's CPU work: shrinking, blurring and stretching a picture.
#include <gtest/gtest.h>

#include "platform/render/pixel_blur.h"

using namespace tw;

namespace {

// A one-row picture, grey values as given, opaque.
Pixels Row(std::initializer_list<uint8_t> greys) {
    Pixels p;
    p.Resize(static_cast<int>(greys.size()), 1);
    size_t k = 0;
    for (uint8_t g : greys) {
        p.bytes[k++] = g;
        p.bytes[k++] = g;
        p.bytes[k++] = g;
        p.bytes[k++] = 255;
    }
    return p;
}

// Black on the left half, white on the right, `height` rows.
Pixels Edge(int width, int height) {
    Pixels p;
    p.Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &p.bytes[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = px[1] = px[2] = x < width / 2 ? 0 : 255;
            px[3] = 255;
        }
    return p;
}

TEST(PixelBlurTest, ASharpEdgeBecomesARamp) {
    Pixels image = Edge(32, 4);
    BlurBuffers scratch;
    GaussianBlur(image, 2, 1, scratch);
    int previous = -1, between = 0;
    for (int x = 0; x < 32; ++x) {
        int grey = image.At(x, 2).r;
        EXPECT_GE(grey, previous) << "at " << x;
        previous = grey;
        between += grey > 5 && grey < 250;
        EXPECT_EQ(image.At(x, 2).a, 255);
    }
    EXPECT_GE(between, 6);                 // a ramp, not a step
    EXPECT_EQ(image.At(0, 0).r, 0);        // far from the edge nothing changes
    EXPECT_EQ(image.At(31, 3).r, 255);
}

TEST(PixelBlurTest, StepZeroLeavesEveryPixelAsItWas) {
    Pixels image = Row({0, 255, 3, 200, 17, 90});
    BlurBuffers scratch;
    Pixels before = image;
    GaussianBlur(image, 0, 3, scratch);
    EXPECT_EQ(image.bytes, before.bytes);
}

TEST(PixelBlurTest, MoreIterationsBlurFurther) {
    Pixels once = Edge(64, 1), twice = Edge(64, 1);
    BlurBuffers scratch;
    GaussianBlur(once, 2, 1, scratch);
    GaussianBlur(twice, 2, 2, scratch);
    EXPECT_GT(twice.At(24, 0).r, once.At(24, 0).r);
}

TEST(PixelBlurTest, DownsampleAveragesBlocksAndUpsampleStretches) {
    Pixels small, row = Row({0, 100, 200, 200, 255});
    BlurBuffers buffers;
    Downsample(row, 1, small, buffers);
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 1);
    EXPECT_EQ(small.At(0, 0).r, 50);
    EXPECT_EQ(small.At(1, 0).r, 200);

    Pixels wide;
    wide.Resize(4, 1);
    Upsample(small, wide, buffers);
    EXPECT_EQ(wide.At(0, 0).r, 50);    // the border repeats
    EXPECT_EQ(wide.At(3, 0).r, 200);
    EXPECT_GT(wide.At(1, 0).r, 50);    // in between: interpolated
    EXPECT_LT(wide.At(2, 0).r, 200);
}

}  // namespace
