#pragma once

// What the program and its sound player say to each other, a line at a time. The program writes
// the path of each sound to play to the player's standard input; the player answers on its
// standard output.
namespace platform::sound_protocol {

// The player's first line: it is ours and its media back end can play.
inline constexpr char kReady[] = "ready";
// Instead of ready, followed by what the back end lacks; the player then ends.
inline constexpr char kNoBackEnd[] = "no-backend";
// The answer to a play: it has been handed to the media stack...
inline constexpr char kStarted[] = "started";
// ...or there is no audio output to play it on.
inline constexpr char kNoOutput[] = "no-output";
// Later, followed by the path: a file that the media stack could not decode.
inline constexpr char kUndecodable[] = "undecodable";

}  // namespace platform::sound_protocol
