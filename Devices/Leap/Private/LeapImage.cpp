/*
 * Gives access to camera images in a frame and converts between ray slopes and pixels. Pixels and
 * the distortion map sit in a buffer that image records share, and the accessors hand out pointers
 * into it. Distort maps a ray to image coordinates; warp scales its result to pixels, while
 * rectify runs it repeatedly to search for the ray that lands on a given pixel. Invalid images
 * yield neutral values.
 */
#include "LeapFrameData.h"

#include <algorithm>
#include <cmath>

namespace Leap
{
using namespace Impl;

namespace
{
const FImageRecord* Record(const Image& Object)
{
	const FFrameBlock* Block = FAccess::BlockOf(Object);
	return Block ? &Block->Content.Images[static_cast<size_t>(FAccess::IndexOf(Object))] : nullptr;
}

// Returned for images without pixels, so that a caller never gets a null pointer.
const unsigned char NoPixels[4] = {};
const float NoDistortion[4] = {};

// Serves both as a pair of ray slopes and as a position in the image or grid, depending on where
// it is used.
struct FPoint
{
	float X = 0.0f;
	float Y = 0.0f;
};

// Where a ray of the given slopes lands, in image coordinates 0 to 1: the distortion map is a grid
// over the ray slopes (grid coordinate = slope * scale + offset), sampled bilinearly.
FPoint Distort(const FImageRecord& R, FPoint Slopes)
{
	const FPoint Grid{Slopes.X * R.RayScaleX + R.RayOffsetX, Slopes.Y * R.RayScaleY + R.RayOffsetY};
	// DistortionWidth counts floats, and each grid point takes two of them, x then y. A width of
	// 128 means 64 columns.
	const int32_t Columns = R.DistortionWidth / 2;
	const int32_t Rows = R.DistortionHeight;
	// A ray without a direction (NaN slopes) lands nowhere; it must not pick a grid cell.
	if (!R.Buffer || Columns < 2 || Rows < 2 || R.Buffer->Distortion.size() < static_cast<size_t>(R.DistortionWidth) * static_cast<size_t>(Rows) ||
		std::isnan(Grid.X) || std::isnan(Grid.Y))
	{
		// Without a usable map the grid coordinate itself is the landing point, so the image is
		// treated as undistorted.
		return Grid;
	}
	// Rays beyond the map take the value at its edge.
	const float GridX = std::clamp(Grid.X, 0.0f, 1.0f) * static_cast<float>(Columns - 1);
	const float GridY = std::clamp(Grid.Y, 0.0f, 1.0f) * static_cast<float>(Rows - 1);
	// Stopping one short of the last column leaves a right-hand neighbour to read. With 64 columns
	// and GridX 63, Column is 62 and FractionX is 1, which selects column 63 exactly.
	const int32_t Column = std::min(static_cast<int32_t>(GridX), Columns - 2);
	const int32_t Row = std::min(static_cast<int32_t>(GridY), Rows - 2);
	const float FractionX = GridX - static_cast<float>(Column);
	const float FractionY = GridY - static_cast<float>(Row);
	const float* Map = R.Buffer->Distortion.data();
	const auto At = [Map, &R](int32_t C, int32_t Rw, int32_t Component)
	{
		// With a DistortionWidth of 128, point (3, 2) has its y component at 2 * 128 + 3 * 2 + 1 =
		// 263.
		return Map[static_cast<size_t>(Rw) * static_cast<size_t>(R.DistortionWidth) + static_cast<size_t>(C) * 2 + static_cast<size_t>(Component)];
	};
	FPoint Result;
	float* Out[2] = {&Result.X, &Result.Y};
	for (int32_t Component = 0; Component < 2; ++Component)
	{
		const float Top = At(Column, Row, Component) * (1.0f - FractionX) + At(Column + 1, Row, Component) * FractionX;
		const float Bottom = At(Column, Row + 1, Component) * (1.0f - FractionX) + At(Column + 1, Row + 1, Component) * FractionX;
		*Out[Component] = Top * (1.0f - FractionY) + Bottom * FractionY;
	}
	return Result;
}
} // namespace

bool Image::isValid() const
{
	return Record(*this) != nullptr;
}

int32_t Image::id() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->Id : -1;
}

int Image::width() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->Width : 0;
}

int Image::height() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->Height : 0;
}

int Image::distortionWidth() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->DistortionWidth : 0;
}

int Image::distortionHeight() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->DistortionHeight : 0;
}

float Image::rayOffsetX() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->RayOffsetX : 0.0f;
}

float Image::rayOffsetY() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->RayOffsetY : 0.0f;
}

float Image::rayScaleX() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->RayScaleX : 0.0f;
}

float Image::rayScaleY() const
{
	const FImageRecord* R = Record(*this);
	return R ? R->RayScaleY : 0.0f;
}

const unsigned char* Image::data() const
{
	const FImageRecord* R = Record(*this);
	// The pointer borrows from the shared buffer and does not keep it alive; the caller must hold
	// on to the image or its frame while reading.
	return R && R->Buffer && !R->Buffer->Data.empty() ? R->Buffer->Data.data() : NoPixels;
}

const float* Image::distortion() const
{
	const FImageRecord* R = Record(*this);
	return R && R->Buffer && !R->Buffer->Distortion.empty() ? R->Buffer->Distortion.data() : NoDistortion;
}

Vector Image::warp(const Vector& Slopes) const
{
	const FImageRecord* R = Record(*this);
	if (R == nullptr)
	{
		return Vector();
	}
	const FPoint Landing = Distort(*R, FPoint{Slopes.x, Slopes.y});
	// A landing of (0.5, 0.25) in a 640 by 240 image becomes pixel (320, 60). The z of Slopes is
	// ignored.
	return Vector(Landing.X * static_cast<float>(R->Width), Landing.Y * static_cast<float>(R->Height), 0.0f);
}

Vector Image::rectify(const Vector& Pixel) const
{
	const FImageRecord* R = Record(*this);
	if (R == nullptr || R->Width <= 0 || R->Height <= 0 || std::fabs(R->RayScaleX) <= EPSILON || std::fabs(R->RayScaleY) <= EPSILON)
	{
		return Vector();
	}
	// Invert the distortion by Newton steps, starting from the undistorted ray.
	const FPoint Target{Pixel.x / static_cast<float>(R->Width), Pixel.y / static_cast<float>(R->Height)};
	// Undoes slope * scale + offset: with scale 0.125 and offset 0.5, a target of 0.75 starts at
	// slope 2. Without a map this is already the answer, apart from rounding.
	FPoint Slopes{(Target.X - R->RayOffsetX) / R->RayScaleX, (Target.Y - R->RayOffsetY) / R->RayScaleY};
	constexpr float Step = 1.0e-3f;
	for (int Iteration = 0; Iteration < 20; ++Iteration)
	{
		const FPoint Landing = Distort(*R, Slopes);
		const float ErrorX = Target.X - Landing.X;
		const float ErrorY = Target.Y - Landing.Y;
		if (std::fabs(ErrorX) < 1.0e-6f && std::fabs(ErrorY) < 1.0e-6f)
		{
			break;
		}
		const FPoint AlongX = Distort(*R, FPoint{Slopes.X + Step, Slopes.Y});
		const FPoint AlongY = Distort(*R, FPoint{Slopes.X, Slopes.Y + Step});
		// A to D are forward differences that tell how the landing point shifts per unit of slope:
		// A and C along x, B and D along y.
		const float A = (AlongX.X - Landing.X) / Step;
		const float B = (AlongY.X - Landing.X) / Step;
		const float C = (AlongX.Y - Landing.Y) / Step;
		const float D = (AlongY.Y - Landing.Y) / Step;
		const float Determinant = A * D - B * C;
		// Beyond the map's edge Distort is constant, so the differences vanish and no step can be
		// computed. The slopes reached so far are kept.
		if (std::fabs(Determinant) <= 1.0e-9f)
		{
			break;
		}
		// Solves the 2 by 2 system for the slope change. With A = D = 0.125, B = C = 0 and ErrorX
		// 0.05, Slopes.X grows by 0.05 / 0.125 = 0.4.
		Slopes.X += (D * ErrorX - B * ErrorY) / Determinant;
		Slopes.Y += (A * ErrorY - C * ErrorX) / Determinant;
	}
	return Vector(Slopes.X, Slopes.Y, 0.0f);
}

int ImageList::count() const
{
	return Count;
}

bool ImageList::isEmpty() const
{
	return Count == 0;
}

Image ImageList::operator[](int Position) const
{
	if (Position < 0 || Position >= Count)
	{
		return Image();
	}
	// An image list always covers the whole image table, so the position is the index.
	return FAccess::MakeEntity<Image>(FAccess::BlockOf(*this), Position);
}
} // namespace Leap
