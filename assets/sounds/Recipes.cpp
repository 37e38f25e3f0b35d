/*
 * Composes the sound effects from the instruments and lists them for rendering. An effect is a
 * function that lays clips over one another, each with a start in seconds and often a gain.
 * Repetition goes through three helpers: series spaces clips evenly, tune plays scale steps
 * through series, and spill scatters clips unevenly. At the end, recipes ties the effects to file
 * names and trims.
 */
#include "Recipes.h"

#include <cmath>

#include "Instruments.h"

namespace synth {
namespace {

/// Plays `make(0)`, `make(1)` and so on, `gap` seconds apart.
Clip series(int count, double gap, const std::function<Clip(int)>& make) {
  Clip clip;
  // The gap runs from start to start, so clips that last longer than it overlap. A count of 0
  // leaves the clip empty.
  for (int i = 0; i < count; ++i) clip.add(i * gap, make(i));
  return clip;
}

/// Like a series, but uneven and dying away, as things do that fall.
Clip spill(int count, double seconds, const std::function<Clip(int)>& make) {
  Clip clip;
  for (int i = 0; i < count; ++i) {
    // Progress stays below 1 and in order, since the random part adds at most 0.7 of a step. The
    // power of 1.3 crowds the early clips and spreads the late ones: for 4 clips in 0.16 s, the
    // third with a scatter of 0.5 has progress 0.59, starts at 0.08 s and gets a gain of 0.59.
    // Seeds run from count to 2 * count - 1.
    const double progress = (i + 0.7 * scatter(count + i)) / count;
    clip.add(seconds * std::pow(progress, 1.3), make(count + i), 1 - 0.7 * progress);
  }
  return clip;
}

Clip tune(std::initializer_list<int> steps, double gap, double ringing, Clip (*instrument)(double, double) = zither) {
  // The lambda only borrows the steps and the ringing time, which is enough because series makes
  // all its clips before it returns.
  return series(static_cast<int>(steps.size()), gap,
                [&](int i) { return instrument(note(std::data(steps)[i]), ringing); });
}

Clip droplet(int seed) { return bubble(450 + 900 * scatter(seed)); }

// Controls

Clip click() { return woodBlock(950).add(0, sine({620, 420}, 0.06).struck(), 0.6); }

Clip buzzer() {
  return series(2, 0.2, [](int) { return reed(196, 0.15).add(0, reed(247, 0.15)).lowPassed(1800).faded(0.01, 0.03); });
}

Clip skipTurn() { return woodBlock(note(7)).add(0.13, woodBlock(note(5))).inHall(0.15); }

Clip fold() { return monochord({note(4), note(4), note(2), note(2)}, 0.55).inHall(0.15); }

Clip declare() {
  return drum(120, 0.25)
      .add(0.14, drum(120, 0.25))
      .add(0.3, drum(95, 0.5))
      .add(0.3, gong(note(-4), 1.3), 0.6)
      .add(0.3, tune({1, 4, 6}, 0.01, 0.6, horn), 0.3)
      .inHall(0.2);
}

// Cards and chips

Clip deal(int cards, double seconds) { return series(cards, seconds / cards, cardSlide); }

Clip shuffleAndDeal() {
  const auto flick = [](int i) { return noise(0.03, i).bandPassed(1400 + 70.0 * i, 1.5).struck(); };
  // The last of the 24 flicks starts at 0.48 s, so the slap at 0.55 s closes the shuffle before
  // the five cards follow from 0.78 s.
  return Clip().add(0, series(24, 0.021, flick), 2).add(0.55, cardSlap(3), 0.5).add(0.78, deal(5, 0.65));
}

Clip drawCard() { return noise(0.2).bandPassed({1200, 3800}, 1.6).faded(0.14, 0.05).add(0.14, cardSlide(2), 0.9); }

/// A bigger throw lands as a longer flurry with a higher pluck.
Clip throwCards(int cards) {
  Clip clip = series(cards, 0.045, cardSlap);
  // The pluck comes one gap after the last slap starts: three cards get step 5 at 0.135 s, four
  // get step 6 at 0.18 s, and one or two get none.
  if (cards >= 3) clip.add(0.045 * cards, zither(note(cards + 2), 0.45), 0.6);
  return clip;
}

Clip throwRun() { return series(6, 0.04, cardSlap).add(0.08, tune({5, 6, 7, 8, 10}, 0.05, 0.6), 0.6); }

Clip layMelds() { return series(3, 0.11, cardSlap).add(0.03, tune({5, 7, 8}, 0.11, 0.6), 0.6); }

Clip stakeChips() { return spill(4, 0.16, chip).add(0, drum(190, 0.1), 0.4); }

Clip tossChips() { return Clip().add(0, whoosh(0.14), 0.8).add(0.09, spill(7, 0.33, chip)); }

Clip payChips() { return spill(22, 0.95, chip).inHall(0.15); }

// Emoticons

Clip laugh() {
  // A syllable fills 0.13 s of the 0.165 s between starts, which leaves a short break before the
  // next. The sixth has none after it and lasts twice as long.
  const auto ha = [](int i) { return voice({440 - 22.0 * i, 470 - 22.0 * i, 350 - 20.0 * i}, i < 5 ? 0.13 : 0.26); };
  return series(6, 0.165, ha).inHall(0.2);
}

Clip cry() {
  return voice({430, 520, 400}, 0.3)
      .add(0.36, voice({410, 490, 380}, 0.3))
      .add(0.72, monochord({note(4), note(5), note(4), note(2), note(1)}, 0.85), 0.45)
      .inHall(0.2);
}

Clip growl() {
  // The factor swings between 0.2 and 1. The sine takes radians, so 170 means about 27 swings a
  // second, which roughens the voice.
  const Clip rasp = voice({105, 150, 140, 90}, 0.85).shaped([](double t) { return 0.6 + 0.4 * std::sin(170 * t); });
  return Clip().add(0, rasp, 4).add(0.75, series(2, 0.17, [](int) { return drum(110, 0.3); }), 0.6).inHall(0.15);
}

Clip kiss() {
  return noise(0.14)
      .bandPassed({1800, 4200}, 8)
      .faded(0.1, 0.02)
      .add(0.04, sine({1100, 2500}, 0.1).faded(0.06, 0.02), 0.25)
      .add(0.14, bubble(750))
      .add(0.32, tune({10, 12, 13}, 0.1, 0.8, bell), 0.3)
      .inHall(0.2);
}

Clip heartbeat() {
  const auto beat = [](int) { return drum(85, 0.25).add(0.19, drum(100, 0.25), 0.7).lowPassed(500); };
  // The bells share the beat's gap of 0.55 s and start 0.19 s late, so each falls on the second
  // thump of a heartbeat.
  return series(3, 0.55, beat).add(0.19, tune({8, 9, 10}, 0.55, 0.55, bell), 0.15);
}

Clip whooshAndPop() {
  return Clip().add(0, whoosh(0.35), 2).add(0.3, bubble(380)).add(0.42, tune({8, 10}, 0.1, 0.6), 0.25).inHall(0.2);
}

Clip splat() {
  return Clip()
      .add(0, whoosh(0.25), 1.5)
      .add(0.2, noise(0.45).bandPassed({2200, 500, 300}, 2).struck(), 5)
      .add(0.2, drum(140, 0.2), 0.7)
      .add(0.3, spill(6, 0.7, droplet), 0.3)
      .inHall(0.15);
}

Clip splash() {
  return noise(1.1).bandPassed({900, 2600, 1500}, 0.9).faded(0.08, 1).add(0.05, spill(30, 1.25, droplet), 0.4);
}

Clip toast() {
  // The second glass follows 12 ms after the first. Both are so high that ring leaves out their
  // 5.4 mode.
  const auto clink = [](int) { return bell(1870, 0.6).add(0.012, bell(2310, 0.5), 0.7); };
  return series(2, 0.3, clink).add(0.7, series(4, 0.14, [](int i) { return bubble(260 + 35.0 * i); })).inHall(0.15);
}

Clip bomb() {
  // The blast's noise has seed 1, so it does not repeat the samples of the hiss before it, which
  // has the default seed 0.
  return Clip()
      .add(0, noise(0.5).bandPassed(5000, 2).faded(0.05, 0.1), 0.25)
      .add(0.45, noise(1.3, 1).lowPassed({2600, 600, 300, 150}).struck(), 4)
      .add(0.45, drum(70, 0.9));
}

Clip approve() { return tune({5, 7, 8}, 0.1, 0.5).add(0.32, tune({10, 13}, 0.02, 1, bell), 0.7).inHall(0.2); }

// Luck

Clip fanfare() {
  constexpr double Beat = 0.18;
  constexpr double Start = 0.5;
  // The parts are tied together by these times: ten opening notes fill the half second before
  // Start, and the ten notes of the call and five drum beats of two Beats each fill the 1.8 s up
  // to the finale at 2.3 s. A call of another length needs a new factor here and another number of
  // drum beats.
  constexpr double Finale = Start + 10 * Beat;
  const auto call = {3, 3, 5, 6, 8, 6, 5, 6, 8, 9};
  return Clip()
      .add(0, tune({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, Start / 10, 0.5), 0.5)
      .add(Start, tune(call, Beat, 0.7), 0.8)
      .add(Start, tune(call, Beat, 0.2, horn), 0.3)
      .add(Start, series(5, 2 * Beat, [](int) { return drum(105, 0.3).add(Beat, woodBlock(1100), 0.4); }), 0.7)
      .add(Finale, tune({0, 3, 5, 10}, 0.01, 1.2, horn), 0.22)
      .add(Finale, gong(note(-5), 1.6), 0.6)
      .add(Finale, tune({10, 11, 12, 13, 14, 15, 13, 15}, 0.09, 0.8, bell), 0.3)
      .inHall(0.3);
}

Clip spinReels() {
  constexpr double Length = 4.2;
  Clip clip = noise(Length).bandPassed({500, 900, 800, 600, 300}, 3).faded(0.2, 1.5);
  int tick = 0;
  // The wait between ticks grows with the cube of the time, so the reels slow down mostly near the
  // end: 0.055 s at first, 0.076 s halfway and almost 0.225 s at last. No tick starts in the last
  // 0.05 s.
  for (double t = 0; t < Length - 0.05; t += 0.055 + 0.17 * std::pow(t / Length, 3), ++tick) {
    clip.add(t, woodBlock(1250 + 150 * (tick % 2)), 0.35);
    // Each second tick also plucks a string, going up steps 5 to 9 and round again: tick 8 plays
    // step 9 and tick 10 step 5.
    if (tick % 2 == 0) clip.add(t, zither(note(5 + (tick / 2) % 5), 0.25), 0.25);
  }
  return clip;
}

Clip stopReel() { return drum(170, 0.18).add(0, woodBlock(620), 0.8).add(0.05, chip(1), 0.2); }

}  // namespace

// The entries hold functions, so a sound is rendered only when its make is called. File names must
// differ, because the sounds share one folder and a later one would overwrite an earlier; leading
// zeros count, so 6.mp3 and 06.mp3 are two sounds. An entry without a third value has a trim of 0.
std::vector<Recipe> recipes() {
  return {
      {"3.mp3", click, -5},
      {"01.mp3", buzzer, -1},
      {"12.mp3", skipTurn, -2},
      {"22.mp3", fold, -2},
      {"16.mp3", declare, 1},
      {"001.mp3", [] { return deal(13, 1.38); }, -3},
      {"09.mp3", [] { return deal(10, 1); }, -3},
      {"07.mp3", [] { return deal(6, 0.84); }, -3},
      {"19.mp3", shuffleAndDeal, -3},
      {"0001.mp3", drawCard, -3},
      {"6.mp3", [] { return throwCards(1); }, -3},
      {"7.mp3", [] { return throwCards(2); }, -2},
      {"8.mp3", [] { return throwCards(3); }, -1},
      {"9.mp3", [] { return throwCards(4); }},
      {"10.mp3", throwRun},
      {"27.mp3", layMelds},
      {"4.mp3", stakeChips, -2},
      {"14.mp3", tossChips, -2},
      {"13.mp3", payChips, -1},
      {"06.mp3", laugh},
      {"15.mp3", cry},
      {"23.mp3", growl},
      {"17.mp3", kiss},
      {"0102.mp3", heartbeat},
      {"20.mp3", whooshAndPop},
      {"2.mp3", splat},
      {"11.mp3", splash},
      {"18.mp3", toast, -1},
      {"21.mp3", bomb, 1},
      {"5.mp3", approve},
      {"24.mp3", fanfare, 1},
      {"25.mp3", spinReels, -3},
      {"26.mp3", stopReel, -1},
  };
}

}  // namespace synth
