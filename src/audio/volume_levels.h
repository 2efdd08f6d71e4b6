// How the game's volume settings (0..100) become mixer volumes (0..128). Plain C++.
#pragma once

namespace tumbrix {

constexpr int kMixerFullVolume = 128;

// Effects and the environment loop: 0 is silent; 1..100 span 30 dB, evenly in decibels, up to
// three quarters of full scale at 100. The headroom keeps a few overlapping effects and the
// loop from clipping when they are summed.
int EffectMixerVolume(int volume);

// Music: the master volume is 35 · volume − 3000 hundredths of a decibel (−30 dB at 0, +5 dB at
// 100). The mixer cannot amplify, so 100 is full scale and the others keep their distance from
// it: 0 is −35 dB, 50 is −17.5 dB.
int MusicMixerVolume(int volume);

// The master volume in hundredths of a decibel, rounded to the nearest, halves to even.
int MusicMasterHundredthsDb(int volume);

}  // namespace tumbrix
