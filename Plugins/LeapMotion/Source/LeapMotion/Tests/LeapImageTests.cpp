// Camera images and image lists as scripts see them: properties read by name, textures made by
// calls by name and read back from their pixel storage, against device images with known pixels
// and distortion maps.
#include "LeapImageTestSupport.h"

#include "LeapImage.h"
#include "LeapImageList.h"
#include "LogCapture.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

using namespace LeapImageTesting;

namespace
{
	// Plays a simulated device frame of three known images and compares what the wrappers return
	// with the same formulas that made the pixels. The fixture's SetUp plays the frame after the
	// base class has asked for images; a test then fills a wrapper from the current frame, calls
	// its functions by name and reads the texture's first mip back. A filled wrapper keeps its
	// textures between calls and refills, so the order of fill, call and refill decides what a
	// test sees. The parameterised suites at the end run the failure, caching and lifetime checks
	// once per function.
	const TCHAR* const AccessDenied = TEXT("Warning! Leap Image SDK access is denied, please enable image support from the Leap Controller.");
	const TCHAR* const CreateRefused = TEXT("Invalid parameters specified for UTexture2D::Create()");

	// The first image: 640 x 240, one grey value per pixel that differs between neighbouring rows
	// and columns, 200 at (3, 2); a 64 x 64 point map whose blue reads c + 2r and green 3c + r
	// (a value n / 256 times 255 truncates to n - 1).
	constexpr int32 FirstWidth = 640;
	constexpr int32 FirstHeight = 240;
	uint8 FirstGrey(int32 X, int32 Y)
	{
		// The formula alone would give 3 + 3 * 2 = 9 at (3, 2), so the 200 there shows an offset
		// error at once. Elsewhere the mask makes the value wrap: (255, 1) gives 258, stored as 2.
		return X == 3 && Y == 2 ? 200 : static_cast<uint8>((X + 3 * Y) & 0xff);
	}
	uint8 FirstBlue(int32 Column, int32 Row)
	{
		// At most 63 + 2 * 63 = 189 on the 64 x 64 map, so the cast loses nothing.
		return static_cast<uint8>(Column + 2 * Row);
	}
	uint8 FirstGreen(int32 Column, int32 Row)
	{
		// At most 3 * 63 + 63 = 252. A larger map or factor would wrap in the cast, and two points
		// could then look alike.
		return static_cast<uint8>(3 * Column + Row);
	}

	// The second image: wider and shorter than the first (800 x 100), its map narrower and taller
	// (20 x 80 points), blue 200 - r and green 100 + c.
	constexpr int32 SecondWidth = 800;
	constexpr int32 SecondHeight = 100;
	constexpr int32 SecondPoints = 20;
	constexpr int32 SecondRows = 80;
	uint8 SecondGrey(int32 X, int32 Y)
	{
		return static_cast<uint8>((2 * X + Y + 7) & 0xff);
	}
	uint8 SecondBlue(int32 /*Column*/, int32 Row)
	{
		// Row runs to 79, so the value stays between 121 and 200 and never goes below zero.
		return static_cast<uint8>(200 - Row);
	}
	uint8 SecondGreen(int32 Column, int32 /*Row*/)
	{
		return static_cast<uint8>(100 + Column);
	}

	// Gives the map value that reads back as Channel's byte. For byte 20 it returns 21 / 256;
	// times 255 that is 20.92, which truncates to 20. The + 1 makes up for the truncation: 20 /
	// 256 would read back as 19. Division by 256 is exact in a float, so no rounding blurs the
	// result.
	template<typename TChannel>
	float MapValue(TChannel Channel, int32 Column, int32 Row)
	{
		return static_cast<float>(Channel(Column, Row) + 1) / 256.0f;
	}

	// Builds a device image from formulas, both buffers row by row with no padding. Points counts
	// pairs of floats, while the device's DistortionWidth counts single floats, hence the
	// doubling: 64 points give a width of 128.
	LeapSimulation::FImage MakeImage(int32 Id, int32 Width, int32 Height, uint8 (*Grey)(int32, int32), int32 Points, int32 Rows,
		uint8 (*Blue)(int32, int32), uint8 (*Green)(int32, int32))
	{
		LeapSimulation::FImage Image;
		Image.Id = Id;
		Image.Width = Width;
		Image.Height = Height;
		for (int32 Y = 0; Y < Height; ++Y)
		{
			for (int32 X = 0; X < Width; ++X)
			{
				Image.Data.push_back(Grey(X, Y));
			}
		}
		Image.DistortionWidth = 2 * Points;
		Image.DistortionHeight = Rows;
		for (int32 Row = 0; Row < Rows; ++Row)
		{
			for (int32 Column = 0; Column < Points; ++Column)
			{
				// Blue goes before green in each pair; the distortion tests expect them in the
				// first and second byte of a pixel.
				Image.Distortion.push_back(MapValue(Blue, Column, Row));
				Image.Distortion.push_back(MapValue(Green, Column, Row));
			}
		}
		return Image;
	}

	// Images 0 and 1 as above; image 2 of a size the engine refuses (0 x 640, a map one float wide).
	LeapSimulation::FFrame ImageFrame()
	{
		LeapSimulation::FImage First = MakeImage(11, FirstWidth, FirstHeight, &FirstGrey, 64, 64, &FirstBlue, &FirstGreen);
		// The four ray values differ, so a mixed-up property shows, and each is a sum of powers of
		// two that a float holds exactly.
		First.RayOffsetX = 0.25f;
		First.RayOffsetY = 0.375f;
		First.RayScaleX = 0.0625f;
		First.RayScaleY = 0.1875f;
		LeapSimulation::FImage Second = MakeImage(12, SecondWidth, SecondHeight, &SecondGrey, SecondPoints, SecondRows, &SecondBlue, &SecondGreen);
		// Neither pixels nor map values are added, so this image serves only for its properties
		// and for the refused creation. Its height stays above zero, which keeps it apart from an
		// image without access, whose width and height are both 0.
		LeapSimulation::FImage Refused;
		Refused.Id = 13;
		Refused.Width = 0;
		Refused.Height = 640;
		Refused.DistortionWidth = 1;
		Refused.DistortionHeight = 4;
		LeapSimulation::FFrame Frame = MakeFrame(0.0);
		Frame.Images = { First, Second, Refused };
		return Frame;
	}

	/** The bytes of a texture's first mip, read under the engine's lock. */
	std::vector<uint8> MipBytes(UTexture2D* Texture)
	{
		// Returns a copy, so a test can hold the bytes from before a later call and compare them.
		// The mip must not be locked by the caller, since a lock that gives no memory leaves the
		// result empty.
		FByteBulkData& BulkData = Texture->PlatformData->Mips[0].BulkData;
		const uint8* Data = static_cast<const uint8*>(BulkData.Lock(LOCK_READ_ONLY));
		std::vector<uint8> Bytes;
		if (Data != nullptr)
		{
			Bytes.assign(Data, Data + BulkData.GetBulkDataSize());
		}
		BulkData.Unlock();
		return Bytes;
	}

	/** Whether the texture's render resource was rebuilt from its current pixels. */
	bool ResourceMatchesPixels(UTexture2D* Texture)
	{
		const std::vector<uint8> Bytes = MipBytes(Texture);
		// The sizes are compared before the bytes, so Memcmp never reads past the shorter buffer.
		// A texture without a resource counts as not matching.
		return Texture->Resource != nullptr && Texture->Resource->Pixels.Num() == static_cast<int32>(Bytes.size())
			&& FMemory::Memcmp(Texture->Resource->Pixels.GetData(), Bytes.data(), Bytes.size()) == 0;
	}

	/** The first pixel (x, y) of a four-byte texture whose bytes differ from Expected(x, y), or "none". */
	template<typename TExpected>
	std::string FirstPixelMismatch(const std::vector<uint8>& Bytes, int32 Width, int32 Height, TExpected Expected)
	{
		// This check keeps the indexing below within Bytes, and a wrong size is reported in place
		// of a pixel. Width is widened first so that the product is computed in size_t.
		if (Bytes.size() != static_cast<size_t>(Width) * Height * 4)
		{
			return "size " + std::to_string(Bytes.size());
		}
		for (int32 Y = 0; Y < Height; ++Y)
		{
			for (int32 X = 0; X < Width; ++X)
			{
				const std::array<uint8, 4> Want = Expected(X, Y);
				// Four bytes per pixel, rows without padding: (3, 2) in a texture 640 wide starts
				// at (2 * 640 + 3) * 4 = 5132.
				const uint8* Have = &Bytes[(static_cast<size_t>(Y) * Width + X) * 4];
				if (!std::equal(Want.begin(), Want.end(), Have))
				{
					return "(" + std::to_string(X) + ", " + std::to_string(Y) + "): " + std::to_string(Have[0]) + " " + std::to_string(Have[1]) + " "
						+ std::to_string(Have[2]) + " " + std::to_string(Have[3]);
				}
			}
		}
		return "none";
	}
}

// Fixture of all the image tests: each test starts with the three images of ImageFrame in the
// current frame and the image policy set.
class FLeapImageTest : public FLeapWrapperTest
{
protected:
	virtual void SetUp() override
	{
		FLeapWrapperTest::SetUp();
		PlayFrames({ ImageFrame() });
	}

	// Each call makes a new wrapper, so its cached objects do not carry over from an earlier one.
	ULeapImageList* FilledList()
	{
		return NewFilled<ULeapImageList>(CurrentFrame().images());
	}

	// Position is the place in the frame, not the image's Id: 0, 1 and 2 have the Ids 11, 12 and
	// 13.
	ULeapImage* FilledImage(int32 Position)
	{
		return NewFilled<ULeapImage>(CurrentFrame().images()[Position]);
	}

	/** The frame's first image as the device gives it while the application has not asked for images. */
	Leap::Image DeniedImage()
	{
		// The policy has to change before the frame is read again. It stays changed for the rest
		// of the test, so images needed with their pixels must be taken earlier.
		Controller->setPolicyFlags(Leap::Controller::POLICY_DEFAULT);
		SetDeviceTime(1.0);
		return CurrentFrame().images()[0];
	}

	// Null means either that the function returned null or that the object is not a UTexture2D,
	// because Cast gives null for both.
	static UTexture2D* CallForTexture(UObject* Image, const TCHAR* Function)
	{
		return Cast<UTexture2D>(CallForObject(Image, Function));
	}
};

// Googletest wants one fixture class per suite name, so the plain tests have a class of their own
// and the parameterised suites derive from FLeapImageTest beside it.
class LeapImage : public FLeapImageTest
{
};

TEST_F(LeapImage, ScriptsSeeTheDeclaredSurface)
{
	// Whole vectors are compared, so an added, missing, reordered or differently flagged entry
	// fails the test. The parentheses around the vector keep the macro from splitting its
	// arguments at the commas in the braces.
	EXPECT_EQ(LeapHandTesting::DescribeSurface(ULeapImage::StaticClass()), (std::vector<std::string>{
		"property DistortionHeight int32",
		"property DistortionWidth int32",
		"property Height int32",
		"property Id int32",
		"property IsValid bool",
		"property RayOffsetX float",
		"property RayOffsetY float",
		"property RayScaleX float",
		"property RayScaleY float",
		"property Width int32",
		"function Distortion [BlueprintCallable Final Native Public] (ReturnValue:UTexture2D*:Parm|Out|Return)",
		"function R8Texture [BlueprintCallable Final Native Public] (ReturnValue:UTexture2D*:Parm|Out|Return)",
		"function Rectify [BlueprintCallable BlueprintPure Const Final Native Public] (uv:FVector:Parm, ReturnValue:FVector:Parm|Out|Return)",
		"function Texture [BlueprintCallable Final Native Public] (ReturnValue:UTexture2D*:Parm|Out|Return)",
		"function Warp [BlueprintCallable BlueprintPure Const Final Native Public] (xy:FVector:Parm, ReturnValue:FVector:Parm|Out|Return)",
	}));
	EXPECT_EQ(LeapHandTesting::DescribeSurface(ULeapImageList::StaticClass()), (std::vector<std::string>{
		"property IsEmpty bool",
		"property Count int32",
		"function getIndex [BlueprintCallable Final Native Public] (index:int32:Parm, ReturnValue:ULeapImage*:Parm|Out|Return)",
	}));
}

TEST_F(LeapImage, FillReadsEveryPropertyFromTheDeviceImage)
{
	// Names, Before and After are parallel arrays: an entry added to one needs its partner at the
	// same position in the others, and the loops' count of 10 must follow.
	const TCHAR* const Names[] = { TEXT("DistortionHeight"), TEXT("DistortionWidth"), TEXT("Height"), TEXT("Id"), TEXT("IsValid"),
		TEXT("RayOffsetX"), TEXT("RayOffsetY"), TEXT("RayScaleX"), TEXT("RayScaleY"), TEXT("Width") };
	const FString Zero = FloatText(0.0f);
	const FString Before[] = { TEXT("0"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("False"), Zero, Zero, Zero, Zero, TEXT("0") };
	const FString After[] = { TEXT("64"), TEXT("128"), TEXT("240"), TEXT("11"), TEXT("True"), FloatText(0.25f), FloatText(0.375f),
		FloatText(0.0625f), FloatText(0.1875f), TEXT("640") };

	// NewKept leaves the wrapper unfilled, so the first loop sees the defaults a script would read
	// before any fill.
	ULeapImage* Image = NewKept<ULeapImage>();
	for (int32 Index = 0; Index < 10; ++Index)
	{
		EXPECT_EQ(ScriptValue(Image, Names[Index]), Before[Index]) << TCHAR_TO_UTF8(Names[Index]) << " before the first fill";
	}
	Image->FillFromSdk(CurrentFrame().images()[0]);
	for (int32 Index = 0; Index < 10; ++Index)
	{
		EXPECT_EQ(ScriptValue(Image, Names[Index]), After[Index]) << TCHAR_TO_UTF8(Names[Index]);
	}
}

TEST_F(LeapImage, ListFillReadsCountAndEmptiness)
{
	ULeapImageList* List = NewKept<ULeapImageList>();
	// Before the first fill IsEmpty is false although Count is 0, so IsEmpty says something about
	// a list only once it has been filled.
	EXPECT_EQ(ScriptValue(List, TEXT("IsEmpty")), TEXT("False"));
	EXPECT_EQ(ScriptValue(List, TEXT("Count")), TEXT("0"));
	List->FillFromSdk(CurrentFrame().images());
	EXPECT_EQ(ScriptValue(List, TEXT("IsEmpty")), TEXT("False"));
	EXPECT_EQ(ScriptValue(List, TEXT("Count")), TEXT("3"));
	// Refilling the same wrapper with an empty list shows that both values are overwritten and
	// nothing stays from the three images.
	List->FillFromSdk(Leap::ImageList());
	EXPECT_EQ(ScriptValue(List, TEXT("IsEmpty")), TEXT("True"));
	EXPECT_EQ(ScriptValue(List, TEXT("Count")), TEXT("0"));
}

// A script that keeps the result for index 1 sees it change when it asks for index 2: both calls
// return the same object, filled anew. Only the result for index 0 stays apart.
TEST_F(LeapImage, GetIndexZeroHasItsOwnObjectAndEveryOtherIndexSharesOne)
{
	ULeapImageList* List = FilledList();
	UObject* First = CallWithIndex(List, TEXT("getIndex"), 0);
	UObject* Other = CallWithIndex(List, TEXT("getIndex"), 1);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Other, nullptr);
	EXPECT_NE(First, Other);
	// The list is the outer of both objects, not the transient package in which the list itself
	// was made.
	EXPECT_EQ(First->GetOuter(), List);
	EXPECT_EQ(Other->GetOuter(), List);
	EXPECT_EQ(ScriptValue(First, TEXT("Id")), TEXT("11"));
	EXPECT_EQ(ScriptValue(Other, TEXT("Id")), TEXT("12"));

	// Outside the list (Count is 3) the library's invalid image fills the shared object.
	for (int32 Index : { 5, -1 })
	{
		EXPECT_EQ(CallWithIndex(List, TEXT("getIndex"), Index), Other) << Index;
		EXPECT_EQ(ScriptValue(Other, TEXT("IsValid")), TEXT("False")) << Index;
		EXPECT_EQ(ScriptValue(Other, TEXT("Id")), TEXT("-1")) << Index;
	}
	// A valid index after the two invalid ones shows that the shared object recovers: its Id goes
	// from -1 to 13.
	EXPECT_EQ(CallWithIndex(List, TEXT("getIndex"), 2), Other);
	EXPECT_EQ(ScriptValue(Other, TEXT("Id")), TEXT("13"));
	EXPECT_EQ(ScriptValue(First, TEXT("Id")), TEXT("11")) << "the first image's object is refilled only by index 0";
}

TEST_F(LeapImage, TextureHoldsTheGreyPictureRowForRow)
{
	ULeapImage* Image = FilledImage(0);
	UTexture2D* Texture = CallForTexture(Image, TEXT("Texture"));
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(Texture->GetSizeX(), FirstWidth);
	EXPECT_EQ(Texture->GetSizeY(), FirstHeight);
	EXPECT_EQ(Texture->GetPixelFormat(), PF_B8G8R8A8);
	const std::vector<uint8> Bytes = MipBytes(Texture);
	// An assertion rather than an expectation, because the iterators below would run past the end
	// of a shorter vector.
	ASSERT_EQ(Bytes.size(), static_cast<size_t>(FirstWidth * FirstHeight * 4));
	const size_t At = (2 * FirstWidth + 3) * 4;
	// Grey is repeated in blue, green and red, and alpha is 255, so the picture is opaque.
	EXPECT_EQ(std::vector<uint8>(Bytes.begin() + At, Bytes.begin() + At + 4), (std::vector<uint8>{ 200, 200, 200, 255 }));
	EXPECT_EQ(FirstPixelMismatch(Bytes, FirstWidth, FirstHeight,
				  [](int32 X, int32 Y)
				  {
					  const uint8 Grey = FirstGrey(X, Y);
					  return std::array<uint8, 4>{ Grey, Grey, Grey, 255 };
				  }),
		"none");
	// This also proves that Resource is not null, which the next line relies on.
	ASSERT_TRUE(ResourceMatchesPixels(Texture)) << "the resource is rebuilt from the new pixels";
	EXPECT_EQ(Texture->Resource->UpdateCount, 1);

	EXPECT_EQ(CallForTexture(Image, TEXT("Texture")), Texture);
	EXPECT_EQ(Texture->Resource->UpdateCount, 2) << "every call rewrites the pixels and rebuilds the resource";
}

// Unlike Texture and Distortion, this function caches nothing that it returns: two calls give two
// textures, and the caller has to hold a reference to keep one.
TEST_F(LeapImage, R8TextureIsANewOneChannelCopyOnEveryCall)
{
	ULeapImage* Image = FilledImage(0);
	UTexture2D* First = CallForTexture(Image, TEXT("R8Texture"));
	UTexture2D* Second = CallForTexture(Image, TEXT("R8Texture"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(First, Second);
	const std::vector<uint8> Grey(CurrentFrame().images()[0].data(), CurrentFrame().images()[0].data() + FirstWidth * FirstHeight);
	for (UTexture2D* Texture : { First, Second })
	{
		EXPECT_EQ(Texture->GetSizeX(), FirstWidth);
		EXPECT_EQ(Texture->GetSizeY(), FirstHeight);
		EXPECT_EQ(Texture->GetPixelFormat(), PF_G8);
		const std::vector<uint8> Bytes = MipBytes(Texture);
		// One byte per pixel, so 640 * 240 = 153600 bytes and no factor of 4 in the index below.
		ASSERT_EQ(Bytes.size(), Grey.size());
		EXPECT_EQ(Bytes[2 * FirstWidth + 3], 200);
		EXPECT_TRUE(Bytes == Grey) << "row y of the image is row y of the texture";
		EXPECT_TRUE(ResourceMatchesPixels(Texture));
	}

	// The image keeps no reference to them.
	CollectGarbage(RF_NoFlags);
	// The wrapper itself is rooted and survives the collection, so a reference held by it would
	// have kept the textures alive.
	EXPECT_FALSE(IsLiveObject(First));
	EXPECT_FALSE(IsLiveObject(Second));
}

TEST_F(LeapImage, DistortionTexturePixelTakesItsPointsPairOfTheMapRow)
{
	ULeapImage* Image = FilledImage(0);
	UTexture2D* Texture = CallForTexture(Image, TEXT("Distortion"));
	ASSERT_NE(Texture, nullptr);
	// The texture is 64 wide although the property DistortionWidth reads 128, since two floats
	// make one pixel.
	EXPECT_EQ(Texture->GetSizeX(), 64);
	EXPECT_EQ(Texture->GetSizeY(), 64);
	EXPECT_EQ(Texture->GetPixelFormat(), PF_B8G8R8A8);
	// Column 10 of row 5 holds 21 / 256 and 36 / 256, which gives the bytes 20, 35, 0, 255. Red is
	// unused and alpha is full.
	EXPECT_EQ(FirstPixelMismatch(MipBytes(Texture), 64, 64,
				  [](int32 Column, int32 Row) { return std::array<uint8, 4>{ FirstBlue(Column, Row), FirstGreen(Column, Row), 0, 255 }; }),
		"none");
	EXPECT_TRUE(ResourceMatchesPixels(Texture));
	EXPECT_EQ(CallForTexture(Image, TEXT("Distortion")), Texture);
}

TEST_F(LeapImage, RefillOfOtherSizesWritesTheOverlapIntoTheSameTextures)
{
	ULeapImage* Image = FilledImage(0);
	// Called for its side effect: it makes the cached texture at 640 x 240 without writing to it,
	// so the rows that stay unwritten later can be told by their zeros.
	ASSERT_NE(CallForTexture(Image, TEXT("R8Texture")), nullptr);
	UTexture2D* Distortion = CallForTexture(Image, TEXT("Distortion"));
	ASSERT_NE(Distortion, nullptr);
	// Copied before the refill, because the next Distortion call writes into this same texture.
	const std::vector<uint8> FirstMap = MipBytes(Distortion);

	Image->FillFromSdk(CurrentFrame().images()[1]);
	UTexture2D* Texture = CallForTexture(Image, TEXT("Texture"));
	ASSERT_NE(Texture, nullptr);
	// Made at the first image's size by the R8Texture call; never written before this call.
	EXPECT_EQ(Texture->GetSizeX(), FirstWidth);
	EXPECT_EQ(Texture->GetSizeY(), FirstHeight);
	EXPECT_EQ(FirstPixelMismatch(MipBytes(Texture), FirstWidth, FirstHeight,
				  [](int32 X, int32 Y)
				  {
					  // The overlap is 640 x 100, and source rows are 800 bytes long. Pixel (0, 1)
					  // must be 8; a copy that stepped through the source by 640 would take the
					  // byte of (640, 0), which is 7. From row 100 on, alpha is 0 as well.
					  const uint8 Grey = Y < SecondHeight ? SecondGrey(X, Y) : 0;
					  return std::array<uint8, 4>{ Grey, Grey, Grey, static_cast<uint8>(Y < SecondHeight ? 255 : 0) };
				  }),
		"none");

	EXPECT_EQ(CallForTexture(Image, TEXT("Distortion")), Distortion);
	EXPECT_EQ(Distortion->GetSizeX(), 64);
	EXPECT_EQ(Distortion->GetSizeY(), 64);
	EXPECT_EQ(FirstPixelMismatch(MipBytes(Distortion), 64, 64,
				  [&FirstMap](int32 Column, int32 Row)
				  {
					  // The second map covers columns 0 to 19 and, with its 80 rows, the full
					  // height of 64. Columns from 20 on keep the first map's bytes.
					  if (Column < SecondPoints)
					  {
						  return std::array<uint8, 4>{ SecondBlue(Column, Row), SecondGreen(Column, Row), 0, 255 };
					  }
					  const uint8* Kept = &FirstMap[(static_cast<size_t>(Row) * 64 + Column) * 4];
					  return std::array<uint8, 4>{ Kept[0], Kept[1], Kept[2], Kept[3] };
				  }),
		"none");
}

// Expected values come from the library called directly on the same device image, and they are
// compared exactly. Any scaling, swapped axis or dropped Z between the script's vector and the
// library's would fail.
TEST_F(LeapImage, RectifyAndWarpPassTheVectorsThroughTheLibraryUnchanged)
{
	ULeapImage* Image = FilledImage(0);
	const Leap::Image Device = CurrentFrame().images()[0];
	struct FCase
	{
		const TCHAR* Function;
		const TCHAR* Parameter;
		FVector Argument;
		Leap::Vector Expected;
	};
	const FCase Cases[] = {
		{ TEXT("Rectify"), TEXT("uv"), FVector(100.0f, 50.0f, 9.0f), Device.rectify(Leap::Vector(100.0f, 50.0f, 9.0f)) },
		{ TEXT("Warp"), TEXT("xy"), FVector(0.75f, -1.5f, 2.0f), Device.warp(Leap::Vector(0.75f, -1.5f, 2.0f)) },
	};
	for (const FCase& Case : Cases)
	{
		FScriptCall Call(Image, FName(Case.Function));
		ASSERT_TRUE(Call.Set(FName(Case.Parameter), Case.Argument)) << TCHAR_TO_UTF8(*Call.GetError());
		ASSERT_TRUE(Call.Call());
		const FVector Result = Call.GetReturnValue<FVector>();
		EXPECT_NE(Case.Expected.x, Case.Expected.y) << "a case whose components tell a swap";
		EXPECT_EQ(Result.X, Case.Expected.x) << TCHAR_TO_UTF8(Case.Function);
		EXPECT_EQ(Result.Y, Case.Expected.y) << TCHAR_TO_UTF8(Case.Function);
		EXPECT_EQ(Result.Z, Case.Expected.z) << TCHAR_TO_UTF8(Case.Function);
	}
}

// One map value and the blue byte it must become; Name ends up in the test's name, so it may hold
// only letters and digits.
struct FChannelCase
{
	const char* Name;
	float Value;
	uint8 Expected;
};

class LeapImageDistortionChannels : public FLeapImageTest, public ::testing::WithParamInterface<FChannelCase>
{
};

// The conversion wraps and does not clamp: 1.2 gives 306, and its low eight bits are 50, not 255.
TEST_P(LeapImageDistortionChannels, ProductWith255KeepsItsLowEightBits)
{
	// A one-point map: blue from the case, green from 0.5.
	LeapSimulation::FImage Device;
	Device.Width = 2;
	Device.Height = 1;
	// Two floats make one pair and so a 1 x 1 texture of four bytes.
	Device.DistortionWidth = 2;
	Device.DistortionHeight = 1;
	Device.Distortion = { GetParam().Value, 0.5f };
	LeapSimulation::FFrame Frame = MakeFrame(0.0);
	Frame.Images = { Device };
	// Replaces the frame that SetUp played, and has to come before FilledImage, which reads the
	// current frame.
	PlayFrames({ Frame });

	UTexture2D* Texture = CallForTexture(FilledImage(0), TEXT("Distortion"));
	ASSERT_NE(Texture, nullptr);
	// Green stays at 0.5 * 255 = 127.5, truncated to 127, so an odd blue value is seen not to
	// disturb its neighbours.
	EXPECT_EQ(MipBytes(Texture), (std::vector<uint8>{ GetParam().Expected, 127, 0, 255 }));
}

// Truncation goes towards zero before the low eight bits are taken: -0.1 gives -25.5, then -25,
// and 256 - 25 = 231. Products outside the range of int32 give 0, as do infinities and NaN, which
// C++ does not define a conversion for. 8421505 * 255 rounds to 2^31 in single precision, the
// first value too large; 1.0e37 * 255 already overflows to infinity.
INSTANTIATE_TEST_SUITE_P(Values, LeapImageDistortionChannels,
	::testing::Values(
		FChannelCase{ "One", 1.0f, 255 },
		FChannelCase{ "Half", 0.5f, 127 },
		FChannelCase{ "Zero", 0.0f, 0 },
		FChannelCase{ "OnePointTwo", 1.2f, 50 },
		FChannelCase{ "MinusPointOne", -0.1f, 231 },
		// 257 in single precision (256.99999988 in double).
		FChannelCase{ "SinglePrecisionProduct", 1.00784314f, 1 },
		// 2^31 - 128 and its negative: the largest products that fit, low eight bits 0x80.
		FChannelCase{ "LargestThatFits", 8421504.0f, 128 },
		FChannelCase{ "MostNegativeThatFits", -8421504.0f, 128 },
		FChannelCase{ "JustBeyond", 8421505.0f, 0 },
		FChannelCase{ "JustBelow", -8421505.0f, 0 },
		FChannelCase{ "Huge", 1.0e37f, 0 },
		FChannelCase{ "Infinity", std::numeric_limits<float>::infinity(), 0 },
		FChannelCase{ "MinusInfinity", -std::numeric_limits<float>::infinity(), 0 },
		FChannelCase{ "NaN", std::numeric_limits<float>::quiet_NaN(), 0 }),
	[](const ::testing::TestParamInfo<FChannelCase>& Info) { return std::string(Info.param.Name); });

// The parameter is the name of a texture function; each failure must look the same to a script
// whichever of the three it calls.
class LeapImageFailures : public FLeapImageTest, public ::testing::WithParamInterface<const TCHAR*>
{
};

TEST_P(LeapImageFailures, DeniedAccessIsLoggedOnEveryCallWhileNoTextureExists)
{
	ULeapImage* Image = NewFilled<ULeapImage>(DeniedImage());
	// An image without access is still valid but has size 0 x 0. These asserts pin down that
	// state, since an invalid image takes another path and logs nothing.
	ASSERT_EQ(ScriptValue(Image, TEXT("IsValid")), TEXT("True"));
	ASSERT_EQ(ScriptValue(Image, TEXT("Width")), TEXT("0"));
	ASSERT_EQ(ScriptValue(Image, TEXT("Height")), TEXT("0"));

	// Capture starts after the fill, so the count covers only the two calls below.
	FLogCapture Log;
	EXPECT_EQ(CallForObject(Image, GetParam()), nullptr);
	EXPECT_EQ(CallForObject(Image, GetParam()), nullptr);
	EXPECT_EQ(Log.Count(AccessDenied), 2);
	EXPECT_TRUE(Log.Contains(FName(TEXT("LogClass")), ELogVerbosity::Error, AccessDenied));
}

TEST_P(LeapImageFailures, InvalidImageGivesNullWithoutAMessage)
{
	// A default-constructed Leap::Image is the library's invalid image.
	ULeapImage* Image = NewFilled<ULeapImage>(Leap::Image());
	FLogCapture Log;
	EXPECT_EQ(CallForObject(Image, GetParam()), nullptr);
	EXPECT_EQ(Log.Num(), 0);
}

TEST_P(LeapImageFailures, SizeTheEngineRefusesIsTriedAgainOnTheNextCall)
{
	ULeapImage* Image = FilledImage(2);
	FLogCapture Log;
	EXPECT_EQ(CallForObject(Image, GetParam()), nullptr);
	const int32 FirstCall = Log.Count(CreateRefused);
	// The number of messages per call is left open, and the second call has to double it. That
	// proves a failed creation is not remembered and is attempted afresh.
	EXPECT_GT(FirstCall, 0);
	EXPECT_EQ(CallForObject(Image, GetParam()), nullptr);
	EXPECT_EQ(Log.Count(CreateRefused), 2 * FirstCall);
	// A width of 0 with a height of 640 is not taken for denied access.
	EXPECT_EQ(Log.Count(AccessDenied), 0);
}

INSTANTIATE_TEST_SUITE_P(Functions, LeapImageFailures, ::testing::Values(TEXT("Texture"), TEXT("R8Texture"), TEXT("Distortion")),
	[](const ::testing::TestParamInfo<const TCHAR*>& Info) { return std::string(TCHAR_TO_UTF8(Info.param)); });

// R8Texture is left out because it returns a new texture on each call, so there is no earlier one
// to find unchanged.
class LeapImageCachedTextures : public FLeapImageTest, public ::testing::WithParamInterface<const TCHAR*>
{
};

TEST_P(LeapImageCachedTextures, DeniedRefillWritesNothingAndLogsNothing)
{
	ULeapImage* Image = FilledImage(0);
	UTexture2D* Texture = CallForTexture(Image, GetParam());
	ASSERT_NE(Texture, nullptr);
	const std::vector<uint8> Before = MipBytes(Texture);

	// The refill succeeds with an image of size 0 x 0. The next call still returns the cached
	// texture, now showing the picture from before the refill.
	Image->FillFromSdk(DeniedImage());
	FLogCapture Log;
	EXPECT_EQ(CallForTexture(Image, GetParam()), Texture);
	EXPECT_EQ(Log.Count(AccessDenied), 0) << "access is checked only while the texture does not exist";
	EXPECT_TRUE(MipBytes(Texture) == Before);
}

TEST_P(LeapImageCachedTextures, LockWithoutMemoryWritesNothing)
{
	ULeapImage* Image = FilledImage(0);
	UTexture2D* Texture = CallForTexture(Image, GetParam());
	ASSERT_NE(Texture, nullptr);
	const std::vector<uint8> Before = MipBytes(Texture);
	ASSERT_NE(Texture->Resource, nullptr);
	// Remembered so that the test can tell a skipped rebuild from one that happened to use the
	// same pixels.
	const int32 Updates = Texture->Resource->UpdateCount;

	// Another holder has the mip locked: the engine's lock is never shared and gives no memory.
	Image->FillFromSdk(CurrentFrame().images()[1]);
	FByteBulkData& BulkData = Texture->PlatformData->Mips[0].BulkData;
	ASSERT_NE(BulkData.Lock(LOCK_READ_ONLY), nullptr);
	// Null here means only that this call could not write. The texture stays cached, as the later
	// call returning the same pointer shows.
	EXPECT_EQ(CallForTexture(Image, GetParam()), nullptr);
	EXPECT_TRUE(BulkData.IsLocked()) << "the other holder's lock stays";
	// Has to come before MipBytes, which takes the lock itself and would get no memory while it is
	// held.
	BulkData.Unlock();
	EXPECT_TRUE(MipBytes(Texture) == Before);
	EXPECT_EQ(Texture->Resource->UpdateCount, Updates);

	EXPECT_EQ(CallForTexture(Image, GetParam()), Texture);
	// The images differ from the first byte on: grey 0 against 7 for Texture, blue 0 against 200
	// for Distortion.
	EXPECT_FALSE(MipBytes(Texture) == Before) << "the next call writes the new image";
}

INSTANTIATE_TEST_SUITE_P(Functions, LeapImageCachedTextures, ::testing::Values(TEXT("Texture"), TEXT("Distortion")),
	[](const ::testing::TestParamInfo<const TCHAR*>& Info) { return std::string(TCHAR_TO_UTF8(Info.param)); });

class LeapImageLifetime : public TLeapChildLifetimeTest<FLeapImageTest>
{
protected:
	virtual UObject* MakeParent(const FLeapChildCase& Case) override
	{
		// The cast gives the conditional operator a common type, since pointers to the two wrapper
		// classes do not convert to each other. Index chooses the parent: a list for getIndex, the
		// frame's first image for a function without parameters.
		return Case.Index == INDEX_NONE ? static_cast<UObject*>(FilledImage(0)) : FilledList();
	}
};

TEST_P(LeapImageLifetime, CollectorKeepsTheCachedChild)
{
	ExpectCollectorKeepsTheChild();
}

TEST_P(LeapImageLifetime, ChildTheEngineRefusesIsNotUsed)
{
	ExpectRefusedChildIsNotUsed();
}

// Indices 0 and 1 stand for the two objects a list caches, one for index 0 and one for the rest. A
// function that starts to cache another object needs a case here.
INSTANTIATE_TEST_SUITE_P(Children, LeapImageLifetime,
	::testing::Values(
		FLeapChildCase{ "FirstImage", TEXT("getIndex"), 0, &ULeapImage::StaticClass },
		FLeapChildCase{ "OtherImage", TEXT("getIndex"), 1, &ULeapImage::StaticClass },
		FLeapChildCase{ "Texture", TEXT("Texture"), INDEX_NONE, &UTexture2D::StaticClass },
		FLeapChildCase{ "Distortion", TEXT("Distortion"), INDEX_NONE, &UTexture2D::StaticClass }),
	[](const ::testing::TestParamInfo<FLeapChildCase>& Info) { return std::string(Info.param.Name); });
