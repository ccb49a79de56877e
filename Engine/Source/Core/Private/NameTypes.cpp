#include "NameTypes.h"
#include "MemoryInternal.h"

#include <mutex>
#include <new>
#include <ostream>

// The name table. Entries live in fixed chunks that never move, so a name's characters can be
// read without the lock once the name exists; only adding takes the lock. The table is made on
// first use and never destroyed, so names work in every static initialiser and destructor.
namespace
{
	struct FNameEntry
	{
		FNameEntry* HashNext;
		uint32 Hash;
		int32 Index;
		int32 Length;
		TCHAR Chars[1];
	};

	constexpr int32 ChunkBits = 12;
	constexpr int32 ChunkSize = 1 << ChunkBits;
	constexpr int32 MaxChunks = 1024;
	// The hash grows with the table, so that a look-up stays constant time however many names there are.
	constexpr int32 InitialBuckets = 1 << 14;
	constexpr SIZE_T PoolBlockSize = 64 * 1024;

	uint32 HashIgnoringCase(const TCHAR* Chars, int32 Length)
	{
		uint32 Hash = 2166136261u;
		for (int32 i = 0; i < Length; ++i)
		{
			Hash = (Hash ^ (uint32)FChar::ToLower(Chars[i])) * 16777619u;
		}
		return Hash;
	}

	bool EqualsIgnoringCase(const FNameEntry* Entry, const TCHAR* Chars, int32 Length)
	{
		if (Entry->Length != Length)
		{
			return false;
		}
		for (int32 i = 0; i < Length; ++i)
		{
			if (FChar::ToLower(Entry->Chars[i]) != FChar::ToLower(Chars[i]))
			{
				return false;
			}
		}
		return true;
	}

	class FNameTable
	{
	public:
		FNameTable()
		{
			Buckets = AllocateBuckets(InitialBuckets);
			NumBuckets = InitialBuckets;
			Chunks[0] = AllocateChunk();
			// Index 0 is NAME_None.
			AddEntry(TEXT("None"), 4, HashIgnoringCase(TEXT("None"), 4));
		}

		int32 FindOrAdd(const TCHAR* Chars, int32 Length, EFindName FindType)
		{
			const uint32 Hash = HashIgnoringCase(Chars, Length);
			std::lock_guard<std::mutex> Lock(Mutex);
			for (FNameEntry* Entry = Buckets[Hash & (NumBuckets - 1)]; Entry; Entry = Entry->HashNext)
			{
				if (Entry->Hash == Hash && EqualsIgnoringCase(Entry, Chars, Length))
				{
					return Entry->Index;
				}
			}
			return FindType == FNAME_Add ? AddEntry(Chars, Length, Hash) : 0;
		}

		const FNameEntry* GetEntry(int32 Index) const
		{
			return EntryAt(Index);
		}

		int32 Num() const
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return NumEntries;
		}

	private:
		static FNameEntry** AllocateBuckets(int32 Count)
		{
			FNameEntry** Result = (FNameEntry**)CoreInternal::MallocIgnoringFailureSwitch(sizeof(FNameEntry*) * (SIZE_T)Count);
			checkf(Result != nullptr, TEXT("Out of memory for the name table"));
			FMemory::Memzero(Result, sizeof(FNameEntry*) * (SIZE_T)Count);
			return Result;
		}

		// Doubles the buckets and rehangs every entry: called with the lock held.
		void Grow()
		{
			const int32 NewCount = NumBuckets * 2;
			FNameEntry** NewBuckets = AllocateBuckets(NewCount);
			for (int32 Index = 0; Index < NumEntries; ++Index)
			{
				FNameEntry* Entry = Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)];
				Entry->HashNext = NewBuckets[Entry->Hash & (NewCount - 1)];
				NewBuckets[Entry->Hash & (NewCount - 1)] = Entry;
			}
			FMemory::Free(Buckets);
			Buckets = NewBuckets;
			NumBuckets = NewCount;
		}

		// The table's memory is exempt from the allocator's test failure switch: a test starving
		// some creation must not starve the names that creation happens to make on the way.
		static FNameEntry** AllocateChunk()
		{
			FNameEntry** Chunk = (FNameEntry**)CoreInternal::MallocIgnoringFailureSwitch(sizeof(FNameEntry*) * ChunkSize);
			checkf(Chunk != nullptr, TEXT("Out of memory for the name table"));
			FMemory::Memzero(Chunk, sizeof(FNameEntry*) * ChunkSize);
			return Chunk;
		}

		// Entries are carved out of large blocks: few allocations, and none move.
		void* AllocateFromPool(SIZE_T Size)
		{
			Size = (Size + alignof(FNameEntry) - 1) & ~(SIZE_T)(alignof(FNameEntry) - 1);
			if (Size > PoolBlockSize / 4)
			{
				return CoreInternal::MallocIgnoringFailureSwitch(Size);
			}
			if (!PoolCursor || PoolCursor + Size > PoolEnd)
			{
				PoolCursor = (uint8*)CoreInternal::MallocIgnoringFailureSwitch(PoolBlockSize);
				checkf(PoolCursor != nullptr, TEXT("Out of memory for the name table"));
				PoolEnd = PoolCursor + PoolBlockSize;
			}
			void* Result = PoolCursor;
			PoolCursor += Size;
			return Result;
		}

		int32 AddEntry(const TCHAR* Chars, int32 Length, uint32 Hash)
		{
			checkf(NumEntries < ChunkSize * MaxChunks, TEXT("The name table is full"));
			if (NumEntries >= NumBuckets)
			{
				Grow();
			}
			const int32 Index = NumEntries;
			if (!Chunks[Index >> ChunkBits])
			{
				Chunks[Index >> ChunkBits] = AllocateChunk();
			}
			FNameEntry* Entry = (FNameEntry*)AllocateFromPool(sizeof(FNameEntry) + sizeof(TCHAR) * (SIZE_T)Length);
			checkf(Entry != nullptr, TEXT("Out of memory for the name table"));
			Entry->Hash = Hash;
			Entry->Index = Index;
			Entry->Length = Length;
			FMemory::Memcpy(Entry->Chars, Chars, sizeof(TCHAR) * (SIZE_T)Length);
			Entry->Chars[Length] = 0;
			Entry->HashNext = Buckets[Hash & (NumBuckets - 1)];
			Buckets[Hash & (NumBuckets - 1)] = Entry;
			Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)] = Entry;
			++NumEntries;
			return Index;
		}

		const FNameEntry* EntryAt(int32 Index) const
		{
			checkf(Index >= 0 && Index < ChunkSize * MaxChunks && Chunks[Index >> ChunkBits], TEXT("Bad name index %i"), Index);
			const FNameEntry* Entry = Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)];
			checkf(Entry != nullptr, TEXT("Bad name index %i"), Index);
			return Entry;
		}

		mutable std::mutex Mutex;
		FNameEntry** Chunks[MaxChunks] = {};
		FNameEntry** Buckets = nullptr;
		int32 NumBuckets = 0;
		int32 NumEntries = 0;
		uint8* PoolCursor = nullptr;
		uint8* PoolEnd = nullptr;
	};

	FNameTable& GetNameTable()
	{
		alignas(FNameTable) static unsigned char Storage[sizeof(FNameTable)];
		static FNameTable* Table = new (Storage) FNameTable();
		return *Table;
	}

	// The number of "<Base>_<Digits>": the digits without a leading zero (a lone "0" is fine) and
	// within int32, after a base of at least one character. Shortens Length to the base's.
	int32 SplitNumber(const TCHAR* Chars, int32& Length)
	{
		int32 Digits = 0;
		while (Digits < Length && Chars[Length - 1 - Digits] >= TEXT('0') && Chars[Length - 1 - Digits] <= TEXT('9'))
		{
			++Digits;
		}
		const int32 BaseLength = Length - Digits - 1;
		if (Digits == 0 || Digits > 10 || BaseLength < 1 || Chars[BaseLength] != TEXT('_') || (Digits > 1 && Chars[BaseLength + 1] == TEXT('0')))
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		int64 Value = 0;
		for (int32 i = BaseLength + 1; i < Length; ++i)
		{
			Value = Value * 10 + (Chars[i] - TEXT('0'));
		}
		if (Value >= MAX_int32)
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		Length = BaseLength;
		return NAME_EXTERNAL_TO_INTERNAL((int32)Value);
	}

	void Lookup(const TCHAR* Chars, int32 Length, EFindName FindType, int32& OutIndex, int32& OutNumber)
	{
		OutIndex = 0;
		OutNumber = NAME_NO_NUMBER_INTERNAL;
		if (!Chars || Length == 0)
		{
			return;
		}
		const int32 WholeLength = Length;
		const int32 Number = SplitNumber(Chars, Length);
		OutIndex = GetNameTable().FindOrAdd(Chars, Length, FindType);
		if (OutIndex != 0)
		{
			OutNumber = Number;
		}
		else if (Number != NAME_NO_NUMBER_INTERNAL)
		{
			// "None_3" is a name of its own, not None with a number.
			OutIndex = GetNameTable().FindOrAdd(Chars, WholeLength, FindType);
		}
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
	: Index(0)
	, Number(NAME_NO_NUMBER_INTERNAL)
{
	Lookup(Name, Name ? FCString::Strlen(Name) : 0, FindType, Index, Number);
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
	: Index(0)
	, Number(NAME_NO_NUMBER_INTERNAL)
{
	if (!Name || !*Name)
	{
		return;
	}
	// Plain ASCII, the usual case, is widened on the stack: making a name then allocates only
	// in the table itself.
	TCHAR Buffer[NAME_SIZE];
	int32 Length = 0;
	while (Name[Length] && Length < NAME_SIZE && (uint8)Name[Length] < 0x80)
	{
		Buffer[Length] = (TCHAR)Name[Length];
		++Length;
	}
	if (!Name[Length])
	{
		Lookup(Buffer, Length, FindType, Index, Number);
		return;
	}
	const FUTF8ToTCHAR Wide(Name);
	Lookup(Wide.Get(), Wide.Length(), FindType, Index, Number);
}

const TCHAR* FName::GetPlainWIDEString() const
{
	return GetNameTable().GetEntry(Index)->Chars;
}

FString FName::GetPlainNameString() const
{
	const FNameEntry* Entry = GetNameTable().GetEntry(Index);
	return FString(Entry->Length, Entry->Chars);
}

FString FName::ToString() const
{
	FString Out;
	AppendString(Out);
	return Out;
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	const FNameEntry* Entry = GetNameTable().GetEntry(Index);
	Out.AppendChars(Entry->Chars, Entry->Length);
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out += FString::Printf(TEXT("_%d"), NAME_INTERNAL_TO_EXTERNAL(Number));
	}
}

bool FName::operator==(const TCHAR* Other) const
{
	return FCString::Stricmp(*ToString(), Other ? Other : TEXT("")) == 0
		|| (IsNone() && (!Other || !*Other));
}

bool FName::LexicalLess(const FName& Other) const
{
	return Compare(Other) < 0;
}

int32 FName::Compare(const FName& Other) const
{
	return *this == Other ? 0 : FCString::Stricmp(*ToString(), *Other.ToString());
}

int32 FName::GetNameTableNum()
{
	return GetNameTable().Num();
}

void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << Name.ToString().ToUtf8();
}
