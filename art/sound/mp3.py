"""MP3 files that decode to exactly the samples they were given: no lead-in, no padding, no click at a loop's seam."""

import tempfile
from array import array
from pathlib import Path

from art.kit.asset import run_tool
from art.sound.samples import RATE

CONTEXT = 1152  # one MP3 frame; the tag's 12-bit counts have room for it
# Places in the tag that LAME writes into the first frame, counted from the word "LAME".
TAG_TRIM, TAG_CHECKSUM = 21, 34


def encode(sound, channels=1):
    with tempfile.TemporaryDirectory() as folder:
        # LAME writes its tag, which tells the decoder what to trim, only to a file that it can seek in.
        wav, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        run_tool("sox", "-R", "-D", "-t", "f32", "-r", RATE, "-c", channels, "-", "-b", 24, wav,
                 stdin=array("f", sound).tobytes())
        run_tool("lame", "--quiet", "--noreplaygain", "--resample", RATE / 1000, "-b", 64 + 64 * channels, wav, mp3)
        return mp3.read_bytes()


def encode_loop(sound, channels=1):
    """An encoder smears the edges of its input, so it is given the loop's neighbours, which the decoder trims."""
    context = CONTEXT * channels
    return _trimmed(encode(sound[-context:] + sound + sound[:context], channels), CONTEXT)


def _trimmed(mp3, count):
    """Tells the decoder to drop `count` more samples at either end."""
    data = bytearray(mp3)
    tag = data.index(b"LAME")
    trim, checksum = tag + TAG_TRIM, tag + TAG_CHECKSUM
    delay, padding = divmod(int.from_bytes(data[trim:trim + 3], "big"), 1 << 12)
    data[trim:trim + 3] = ((delay + count) << 12 | padding + count).to_bytes(3, "big")
    data[checksum:checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    return bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
