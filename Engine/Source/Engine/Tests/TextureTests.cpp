/*
 * Checks UTexture2D from creation to collection: which sizes and formats Create() refuses and with
 * what warning, how large the first mip is, and how pixels get from the mip to the resource.
 * Pixels are written into the mip's bulk data between Lock() and Unlock(), and UpdateResource()
 * then carries them over to the resource. The mip and the resource hold separate memory, which is
 * why the last test expects both amounts back.
 */
#include "EngineTest.h"

#include <algorithm>

namespace
{
	struct FBadTextureCase
	{
		const char* Label;
		int32 SizeX;
		int32 SizeY;
		EPixelFormat Format;
	};

	// DXT1 stores blocks of 4x4 pixels, so 6x8 is refused for its width: 6 is not a multiple of 4.
	constexpr FBadTextureCase BadTextureCases[] = {
		{ "ZeroWidth", 0, 640, PF_B8G8R8A8 },
		{ "ZeroHeight", 640, 0, PF_G8 },
		{ "NegativeWidth", -4, 4, PF_B8G8R8A8 },
		{ "NegativeHeight", 4, -1, PF_G8 },
		{ "NotWholeBlocks", 6, 8, PF_DXT1 },
		{ "UnknownFormat", 4, 4, PF_Unknown },
	};

	class FTextureCreateRefused : public FEngineTest, public ::testing::WithParamInterface<FBadTextureCase>
	{
	};
}

TEST_P(FTextureCreateRefused, GivesNullAndTheEngineWarning)
{
	const FBadTextureCase& Case = GetParam();
	FLogCapture Capture;
	EXPECT_EQ(UTexture2D::Create(Case.SizeX, Case.SizeY, Case.Format), nullptr);
	// The whole list is compared, so an additional log line fails the test as well.
	EXPECT_EQ(Capture.GetFormattedLines(), TArray<FString>({ FString(TEXT("LogTexture: Warning: Invalid parameters specified for UTexture2D::Create()")) }));
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(BadSizes, FTextureCreateRefused, ::testing::ValuesIn(BadTextureCases),
	[](const ::testing::TestParamInfo<FBadTextureCase>& Info) { return std::string(Info.param.Label); });

using FTextureTest = FEngineTest;

TEST_F(FTextureTest, AMipTooLargeToHoldIsRefused)
{
	struct FCase
	{
		int32 SizeX;
		int32 SizeY;
	};
	// Both sizes are positive, so they get the memory warning and not the one for invalid
	// parameters. At 4 bytes a pixel, 65536 x 65536 needs 2^34 bytes, and its pixel count of 2^32
	// would already wrap to 0 in 32 bits. The second size needs more bytes than a signed 64-bit
	// integer holds.
	constexpr FCase Cases[] = { { 65536, 65536 }, { MAX_int32, MAX_int32 } };
	for (const FCase& Case : Cases)
	{
		FLogCapture Capture;
		EXPECT_EQ(UTexture2D::Create(Case.SizeX, Case.SizeY, PF_B8G8R8A8), nullptr);
		EXPECT_EQ(Capture.GetFormattedLines(), TArray<FString>({ FString::Printf(
			TEXT("LogTexture: Warning: UTexture2D::Create(): no memory for %dx%d pixels"), Case.SizeX, Case.SizeY) }));
	}
}

TEST_F(FTextureTest, CreateGivesATransientTextureWithOneZeroedMipOfThatSize)
{
	UTexture2D* Texture = UTexture2D::Create(640, 240, PF_B8G8R8A8);
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(Texture->GetOuter(), GetTransientPackage());
	EXPECT_TRUE(Texture->HasAnyFlags(RF_Transient));
	ASSERT_NE(Texture->PlatformData, nullptr);
	ASSERT_EQ(Texture->PlatformData->Mips.Num(), 1);
	const FTexture2DMipMap& Mip = Texture->PlatformData->Mips[0];
	EXPECT_EQ(Mip.SizeX, 640);
	EXPECT_EQ(Mip.SizeY, 240);
	EXPECT_EQ(Mip.BulkData.GetBulkDataSize(), 640 * 240 * 4);

	UTexture2D* Grey = UTexture2D::Create(64, 64, PF_G8);
	ASSERT_NE(Grey, nullptr);
	EXPECT_EQ(Grey->PlatformData->Mips[0].BulkData.GetBulkDataSize(), 64 * 64);
	const uint8* Pixels = Grey->PlatformData->Mips[0].BulkData.GetDataForResource();
	EXPECT_TRUE(std::all_of(Pixels, Pixels + 64 * 64, [](uint8 Byte) { return Byte == 0; }));
}

TEST_F(FTextureTest, PixelsWrittenUnderALockReachTheResourceOnUpdate)
{
	UTexture2D* Texture = UTexture2D::Create(4, 3, PF_B8G8R8A8);
	ASSERT_NE(Texture, nullptr);
	// Creating the texture makes no resource; the first UpdateResource() does.
	EXPECT_EQ(Texture->Resource, nullptr);

	FByteBulkData& BulkData = Texture->PlatformData->Mips[0].BulkData;
	uint8* Pixels = static_cast<uint8*>(BulkData.Lock(LOCK_READ_WRITE));
	ASSERT_NE(Pixels, nullptr);
	EXPECT_EQ(BulkData.Lock(LOCK_READ_WRITE), nullptr) << "a locked block is not handed out twice";
	// Row 2, column 3: blue, green, red, alpha.
	const int32 Offset = (2 * 4 + 3) * 4;
	// Offset is (2 * 4 + 3) * 4 = 44, so these writes fill bytes 44 to 47, the last pixel of the
	// 48-byte mip.
	Pixels[Offset + 0] = 200;
	Pixels[Offset + 1] = 150;
	Pixels[Offset + 2] = 100;
	Pixels[Offset + 3] = 255;
	BulkData.Unlock();
	EXPECT_FALSE(BulkData.IsLocked());

	Texture->UpdateResource();
	ASSERT_NE(Texture->Resource, nullptr);
	EXPECT_EQ(Texture->Resource->UpdateCount, 1);
	ASSERT_EQ(Texture->Resource->Pixels.Num(), 4 * 3 * 4);
	EXPECT_EQ(Texture->Resource->Pixels[Offset + 0], 200);
	EXPECT_EQ(Texture->Resource->Pixels[Offset + 2], 100);
	EXPECT_EQ(Texture->Resource->Pixels[0], 0);

	Pixels = static_cast<uint8*>(BulkData.Lock(LOCK_READ_WRITE));
	Pixels[0] = 7;
	BulkData.Unlock();
	Texture->UpdateResource();
	EXPECT_EQ(Texture->Resource->UpdateCount, 2);
	EXPECT_EQ(Texture->Resource->Pixels[0], 7);
}

TEST_F(FTextureTest, AnUnreferencedTextureIsCollectedAndItsMemoryFreed)
{
	const int64 PixelBytes = 256 * 256 * 4;
	UTexture2D* Texture = UTexture2D::Create(256, 256, PF_B8G8R8A8);
	ASSERT_NE(Texture, nullptr);
	Texture->UpdateResource();
	// Taken after UpdateResource(), so that both blocks of 262144 bytes are in the baseline.
	const FMemoryStats Before = FMemory::GetStats();

	// The local pointer does not keep the texture alive, so Texture must not be used after this
	// call.
	CollectGarbage(RF_NoFlags);
	// The mip and the resource's copy of it both went back to the allocator.
	EXPECT_LE(FMemory::GetStats().LiveBytes + 2 * PixelBytes, Before.LiveBytes);
}
