#pragma once

#include "TestFiles.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The executable in a game directory of a test's own: Binaries/Linux/Palvine beside the
// descriptors and levels the test writes, so a run sees exactly what the test gives it.
class FTestGame : public FTestFolder
{
public:
	FTestGame()
	{
		const std::filesystem::path Binaries = std::filesystem::path(Path) / "Binaries" / "Linux";
		std::filesystem::create_directories(Binaries);
		Executable = (Binaries / "Palvine").string();
		std::filesystem::copy_file(PALVINE_EXECUTABLE, Executable);
		Write("Palvine.uproject", R"({"FileVersion": 3, "Modules": []})");
	}

	struct FResult
	{
		int ExitStatus = -1;
		std::string Output;
		std::string Errors;
	};

	// Starts the executable with Arguments; standard output and error go to files of the folder.
	pid_t Start(const std::vector<std::string>& Arguments) const
	{
		std::vector<std::string> Strings{Executable};
		Strings.insert(Strings.end(), Arguments.begin(), Arguments.end());
		std::vector<char*> Argv;
		for (std::string& String : Strings)
		{
			Argv.push_back(String.data());
		}
		Argv.push_back(nullptr);

		posix_spawn_file_actions_t Actions;
		posix_spawn_file_actions_init(&Actions);
		posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, (Path + "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, (Path + "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		pid_t Pid = -1;
		if (posix_spawn(&Pid, Executable.c_str(), &Actions, nullptr, Argv.data(), environ) != 0)
		{
			Pid = -1;
		}
		posix_spawn_file_actions_destroy(&Actions);
		return Pid;
	}

	FResult Wait(pid_t Pid) const
	{
		FResult Result;
		int Status = 0;
		if (Pid > 0 && waitpid(Pid, &Status, 0) == Pid)
		{
			Result.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
		}
		Result.Output = Read(Path + "stdout.txt");
		Result.Errors = Read(Path + "stderr.txt");
		return Result;
	}

	FResult Run(const std::vector<std::string>& Arguments) const
	{
		return Wait(Start(Arguments));
	}

	std::string Executable;
};
