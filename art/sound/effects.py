"""Every sound file by name, and the finishing that makes the effects a family."""

from art.sound import chimes, mp3, noises
from art.sound.music import music
from art.sound.samples import RATE, amplitude, faded, limited, loudness, peak, scaled

# Each effect's loudest 50 ms, in dBFS; the encoder takes about 0.4 dB more off. The music reaches the ear at about
# -33 dB at its loudest: taps and chimes stand well clear of it, while rubbing, water and air, which go on, stay nearer.
TAP_DB = -13.5
CHIME_DB = -14.5
AIR_DB = -17
RUB_DB = -18.5
# Every peak ends up between these. They are low, because the game often starts two or three effects at once; when
# it starts more, the player limits the mix.
PEAK_DB = (-7, -6.5)
SQUEEZE_DB = 9  # the most that the limiter may take off a peak while an effect is brought up to its level
ONSET_DB = -34  # below the peak; whatever comes before is a wait, and is cut

SIGNALS = {
    "TapButton.mp3": (noises.button_tap, TAP_DB),
    "TapItem.mp3": (noises.item_tap, TAP_DB),
    "Tap18.mp3": (noises.level_tap, TAP_DB),
    **{f"Sparkle_{number}.mp3": (chime.once, CHIME_DB) for number, chime in enumerate(chimes.SPARKLES, 1)},
    "EntryExit.mp3": (noises.whoosh, AIR_DB),
    "Home exit.mp3": (noises.pop, TAP_DB),
    "ViewDone.mp3": (chimes.FANFARE.once, CHIME_DB),
    "progress_bar1.mp3": (chimes.RISING_RUN.once, CHIME_DB),
    "cheer claping 2.mp3": (noises.applause, AIR_DB),
    "CoinAdd.mp3": (chimes.COINS.once, AIR_DB),  # ten come in a shower
    "check_sound.mp3": (chimes.PURCHASE.once, CHIME_DB),
    "Common_049.mp3": (chimes.GOOD_TAP.once, TAP_DB),
    "WrongTap.mp3": (chimes.OOPS.once, CHIME_DB),
    "PhotoClick.mp3": (noises.shutter, TAP_DB),
}

# Played again and again while a tool rubs: each lasts about as long as the pause between its repeats.
TOOLS = {
    "wax liquid rub.mp3": (noises.wet_brush, RUB_DB),
    "applying_mask.mp3": (noises.clay_brush, RUB_DB),
    "towel RUB.mp3": (noises.towel, RUB_DB),
    "cream put.mp3": (noises.squelch, RUB_DB),
    "flour pour.mp3": (noises.sizzle, RUB_DB),
    "razer.mp3": (noises.scrape, RUB_DB),
    "scissor cut.mp3": (noises.snips, AIR_DB),
    "ToolDone_2.mp3": (chimes.SHIMMER.once, AIR_DB),
}

LOOPS = {
    "Shower.mp3": (noises.gentle_shower, RUB_DB),
    "shower1.mp3": (noises.strong_shower, RUB_DB),
    "blower.mp3": (noises.blower, RUB_DB),
    "steam machine.mp3": (noises.steam, RUB_DB),
    "Trimmer.mp3": (noises.trimmer, RUB_DB),
    "TitleTap.mp3": (chimes.TWINKLE.looped, AIR_DB),
}

MUSIC = "music.mp3"
NAMES = (MUSIC, *SIGNALS, *TOOLS, *LOOPS)


def _mastered(sound, level_db, loop=False):
    """Brought to its level, or up to the lowest peak if that is more, through a limiter that holds the peaks."""
    floor, ceiling = map(amplitude, PEAK_DB)
    gain = max(amplitude(level_db) / loudness(sound), floor / peak(sound))
    most = ceiling * amplitude(SQUEEZE_DB) / peak(sound)
    for _ in range(3):  # the limiter takes a little of the level too, so it is given that back
        result = limited(scaled(sound, min(gain, most)), ceiling, loop)
        gain *= amplitude(level_db) / loudness(result)
        if gain >= most or loudness(result) > amplitude(level_db - 0.1):
            break
    return result


def _one_shot(sound, level_db):
    threshold = peak(sound) * amplitude(ONSET_DB)
    onset = next(index for index, sample in enumerate(sound) if abs(sample) > threshold)
    sound = faded(sound[onset:], 0.001, min(0.4, len(sound) / RATE / 4))
    return mp3.encode(_mastered(sound, level_db))


def sound_file(name):
    """The bytes of one of NAMES."""
    if name == MUSIC:
        return mp3.encode_loop(music(), channels=2)
    if name in LOOPS:
        make, level_db = LOOPS[name]
        return mp3.encode_loop(_mastered(make(), level_db, loop=True))
    make, level_db = {**SIGNALS, **TOOLS}[name]
    return _one_shot(make(), level_db)
