/*
 * Checks the interaction box and the camera images of a frame. The box is tested in both
 * directions, from device positions to normalised ones and back. Images are tested once with given
 * pixels and distortion values and once with the built-in cameras, where warp turns ray slopes
 * into pixels and rectify must lead back. Pixels are present only under the image policy, so the
 * image tests set it before they take a frame.
 */
#include "LeapTestSupport.h"

#include <cmath>

using Leap::Vector;

using FLeapImageTest = FLeapTest;

struct FBoxCase
{
	Vector Position;
	// Per axis (position - centre) / size + 0.5, not limited: x = 235 gives 235 / 235 + 0.5 = 1.5,
	// and z = -147 gives -147 / 147 + 0.5 = -0.5.
	Vector Normalized;
	// The same value limited to 0 to 1 on each axis, so 1.5 becomes 1 and -0.5 becomes 0.
	Vector Clamped;
};

// The default box: centre (0, 200, 0), 235 wide and high, 147 deep.
constexpr FBoxCase BoxCases[] = {
	{Vector(0.0f, 200.0f, 0.0f), Vector(0.5f, 0.5f, 0.5f), Vector(0.5f, 0.5f, 0.5f)},
	{Vector(-117.5f, 82.5f, 73.5f), Vector(0.0f, 0.0f, 1.0f), Vector(0.0f, 0.0f, 1.0f)},
	{Vector(58.75f, 258.75f, -36.75f), Vector(0.75f, 0.75f, 0.25f), Vector(0.75f, 0.75f, 0.25f)},
	{Vector(235.0f, 0.0f, -147.0f), Vector(1.5f, -0.351064f, -0.5f), Vector(1.0f, 0.0f, 0.0f)},
};

TEST_F(FLeapImageTest, InteractionBoxNormalisesAndDenormalisesPositions)
{
	const Leap::InteractionBox Box = Controller.frame().interactionBox();
	ASSERT_TRUE(Box.isValid());
	EXPECT_EQ(Box.center(), Vector(0.0f, 200.0f, 0.0f));
	EXPECT_EQ(Box.width(), 235.0f);
	EXPECT_EQ(Box.height(), 235.0f);
	EXPECT_EQ(Box.depth(), 147.0f);
	for (const FBoxCase& Case : BoxCases)
	{
		// Passing false turns the clamping off; the call below without it shows that clamping is
		// the default.
		const Vector Normalized = Box.normalizePoint(Case.Position, false);
		ExpectNear(Normalized, Case.Normalized, 1.0e-5f);
		ExpectNear(Box.normalizePoint(Case.Position), Case.Clamped, 1.0e-5f);
		// Going back needs the unclamped value: for the last case the clamped x of 1 would lead to
		// the box's face at 117.5 instead of 235.
		ExpectNear(Box.denormalizePoint(Normalized), Case.Position, 1.0e-3f);
	}
}

TEST_F(FLeapImageTest, ImagesCarryTheirPixelsDistortionMapAndRayParameters)
{
	LeapSimulation::FFrame Frame;
	LeapSimulation::FImage Given;
	// Differs from the image's position 0, which would be its default id.
	Given.Id = 1;
	Given.Width = 4;
	Given.Height = 2;
	Given.Data = {0, 10, 20, 30, 40, 50, 60, 200};
	Given.DistortionWidth = 4;
	Given.DistortionHeight = 2;
	// A map point takes two values, so a width of 4 means two points per row: (0, 0) and (1, 0),
	// then (0, 1) and (1, 1).
	Given.Distortion = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
	Given.RayOffsetX = 0.25f;
	Frame.Images = {Given};
	Controller.setPolicyFlags(Leap::Controller::POLICY_IMAGES);
	const Leap::Image Image = Show(Frame).images()[0];
	ASSERT_TRUE(Image.isValid());
	EXPECT_EQ(Image.id(), 1);
	// Pixels are stored row by row: column 3 of row 1 is index 3 + 1 * 4 = 7, the last value
	// given.
	EXPECT_EQ(Image.data()[3 + 1 * 4], 200);
	EXPECT_EQ(Image.distortion()[2], 1.0f);
	EXPECT_EQ(Image.distortionWidth(), 4);
	EXPECT_EQ(Image.rayOffsetX(), 0.25f);
	EXPECT_EQ(Image.rayOffsetY(), 0.5f);
	EXPECT_EQ(Image.rayScaleX(), 0.125f);
	EXPECT_EQ(Image.rayScaleY(), 0.125f);
}

TEST_F(FLeapImageTest, BuiltInCamerasShowAPatternAndWarpAndRectifyUndoEachOther)
{
	Controller.setPolicyFlags(Leap::Controller::POLICY_IMAGES);
	const Leap::Image Image = Controller.frame().images()[0];
	ASSERT_EQ(Image.width(), 640);
	ASSERT_EQ(Image.height(), 240);
	ASSERT_EQ(Image.distortionWidth(), 128);
	ASSERT_EQ(Image.distortionHeight(), 64);
	// Both start at the opposite end of the range, so the first pixel already replaces them.
	int Darkest = 255;
	int Brightest = 0;
	for (int Index = 0; Index < Image.width() * Image.height(); ++Index)
	{
		Darkest = std::min<int>(Darkest, Image.data()[Index]);
		Brightest = std::max<int>(Brightest, Image.data()[Index]);
	}
	EXPECT_LT(Darkest, 60);
	EXPECT_EQ(Brightest, 255);
	for (int Index = 0; Index < Image.distortionWidth() * Image.distortionHeight(); ++Index)
	{
		ASSERT_GE(Image.distortion()[Index], 0.0f);
		ASSERT_LE(Image.distortion()[Index], 1.0f);
	}

	// A ray straight ahead lands on the ray offset of 0.5 in each direction: 0.5 * 640 = 320 and
	// 0.5 * 240 = 120.
	ExpectNear(Image.warp(Vector()), Vector(320.0f, 120.0f, 0.0f), 1.0e-3f);
	for (const Vector Slopes : {Vector(1.0f, -1.0f, 0.0f), Vector(-2.5f, 0.5f, 0.0f), Vector(3.0f, 3.0f, 0.0f)})
	{
		const Vector Pixel = Image.warp(Slopes);
		// Without distortion a slope of 1 would land at (1 * 0.125 + 0.5) * 640 = 400. The pixel
		// must differ from that, or the round trip below would prove nothing about the map.
		EXPECT_GT(std::fabs(Pixel.x - (Slopes.x * 0.125f + 0.5f) * 640.0f), 0.01f) << "the map bends rays off the centre";
		ExpectNear(Image.rectify(Pixel), Slopes, 1.0e-3f);
	}
	// Scripts hand these vectors over as they are; one without a direction maps to nothing.
	EXPECT_TRUE(std::isnan(Image.warp(Vector(NAN, 0.0f, 0.0f)).x));
	EXPECT_TRUE(std::isnan(Image.rectify(Vector(0.0f, NAN, 0.0f)).y));
}
