"""Every sound file by name, and the finishing that makes the effects a family."""

from art.sound import chimes, mp3, noises
from art.sound.music import music
from art.sound.samples import RATE, amplitude, faded, loudness, peak, rms, scaled

# The music reaches the ear at about -38 dB. A passing effect stands clear of it; one that goes on stays near it.
SIGNAL_DB = -29
TOOL_DB = -33
LOOP_DB = -35
ONSET_DB = -34  # below the peak; whatever comes before is a wait, and is cut

SIGNALS = {
    "TapButton.mp3": noises.button_tap,
    "TapItem.mp3": noises.item_tap,
    "Tap18.mp3": noises.level_tap,
    **{f"Sparkle_{number}.mp3": chime.once for number, chime in enumerate(chimes.SPARKLES, 1)},
    "EntryExit.mp3": noises.whoosh,
    "Home exit.mp3": noises.pop,
    "ViewDone.mp3": chimes.FANFARE.once,
    "progress_bar1.mp3": chimes.RISING_RUN.once,
    "cheer claping 2.mp3": noises.applause,
    "CoinAdd.mp3": chimes.COINS.once,
    "check_sound.mp3": chimes.PURCHASE.once,
    "Common_049.mp3": chimes.GOOD_TAP.once,
    "WrongTap.mp3": chimes.OOPS.once,
    "PhotoClick.mp3": noises.shutter,
}

# Played again and again while a tool rubs: each lasts about as long as the pause between its repeats.
TOOLS = {
    "wax liquid rub.mp3": noises.wet_brush,
    "applying_mask.mp3": noises.clay_brush,
    "towel RUB.mp3": noises.towel,
    "cream put.mp3": noises.squelch,
    "flour pour.mp3": noises.sizzle,
    "razer.mp3": noises.scrape,
    "scissor cut.mp3": noises.snips,
    "ToolDone_2.mp3": chimes.SHIMMER.once,
}

LOOPS = {
    "Shower.mp3": noises.gentle_shower,
    "shower1.mp3": noises.strong_shower,
    "blower.mp3": noises.blower,
    "steam machine.mp3": noises.steam,
    "Trimmer.mp3": noises.trimmer,
    "TitleTap.mp3": chimes.TWINKLE.looped,
}

MUSIC = "music.mp3"
NAMES = (MUSIC, *SIGNALS, *TOOLS, *LOOPS)


def _one_shot(sound, level_db):
    threshold = peak(sound) * amplitude(ONSET_DB)
    onset = next(index for index, sample in enumerate(sound) if abs(sample) > threshold)
    sound = faded(sound[onset:], 0.001, min(0.4, len(sound) / RATE / 4))
    return mp3.encode(scaled(sound, amplitude(level_db) / loudness(sound)))


def _loop(sound):
    return mp3.encode_loop(scaled(sound, amplitude(LOOP_DB) / rms(sound)))


def sound_file(name):
    """The bytes of one of NAMES."""
    if name == MUSIC:
        return mp3.encode_loop(music(), channels=2)
    if name in LOOPS:
        return _loop(LOOPS[name]())
    if name in TOOLS:
        return _one_shot(TOOLS[name](), TOOL_DB)
    return _one_shot(SIGNALS[name](), SIGNAL_DB)
