"""Bakes the sources under art/ into a folder of assets, redoing only what has changed."""
import argparse
import concurrent.futures
import fnmatch
import hashlib
import importlib
import json
import multiprocessing
import os
import pathlib
import pkgutil
import sys
import tempfile
import traceback

from art.kit.asset import BakeError

SOURCES = pathlib.Path(__file__).parent
TOOLING = {"bake", "kit", "sheet"}

# Assets hold closures, which cannot be sent to another process: the forked workers inherit them from here.
_queue = []


def discover():
    """The assets of every module and package directly under art/ that defines `assets()`."""
    names = (found.name for found in pkgutil.iter_modules([str(SOURCES)]) if found.name not in TOOLING)
    modules = (importlib.import_module(f"art.{name}") for name in names)
    return [asset for module in modules if hasattr(module, "assets") for asset in module.assets()]


def select(assets, globs):
    """The assets whose names match a glob, in the order of the globs."""
    chosen = {}
    for glob in globs:
        matches = {asset.name: asset for asset in assets if fnmatch.fnmatchcase(asset.name, glob)}
        if not matches:
            raise BakeError(f"no asset matches {glob}")
        chosen |= matches
    return list(chosen.values())


def sources_digest():
    digest = hashlib.sha256()
    for source in sorted(SOURCES.rglob("*.py")):
        digest.update(str(source.relative_to(SOURCES)).encode() + source.read_bytes())
    return digest.hexdigest()


class Stamps:
    """What a folder was last baked from, kept in a file beside it."""

    def __init__(self, folder):
        self.folder = folder
        self.file = folder.with_name(folder.name + ".stamps.json")
        try:
            saved = json.loads(self.file.read_text())
            self.sources, self.files = saved["sources"], saved["files"]
        except (OSError, ValueError, KeyError):
            self.sources, self.files = None, {}

    def are_current(self, sources):
        return self.sources == sources and all((self.folder / name).exists() for name in self.files)

    def save(self):
        self.file.write_text(json.dumps({"sources": self.sources, "files": self.files}, indent=1, sort_keys=True))


def _make(index, folder, old_digest):
    """Runs in a worker. Returns the asset's digest and whether its file had to be written."""
    asset = _queue[index]
    target = folder / asset.name
    try:
        description = asset.describe()
        digest = hashlib.sha256(description.encode()).hexdigest()
        if digest == old_digest and target.exists():
            return digest, False
        with tempfile.TemporaryDirectory(prefix=".baking-", dir=folder.parent) as scratch:
            draft = pathlib.Path(scratch, target.name)
            asset.write(description, draft)
            draft.replace(target)
        return digest, True
    except (BakeError, OSError) as error:
        raise BakeError(f"{asset.name}: {error}") from None
    except Exception:
        raise BakeError(f"{asset.name}: {traceback.format_exc()}") from None


def _make_all(assets, stamps, jobs):
    _queue[:] = sorted(assets, key=lambda asset: -asset.cost)
    # Until a file is known to be finished it has no digest, so an interrupted bake cannot leave a stale one trusted.
    old_digests = dict(stamps.files)
    stamps.files |= {asset.name: None for asset in assets}
    stamps.sources = None
    stamps.save()
    written, failures = [], []
    with concurrent.futures.ProcessPoolExecutor(jobs, multiprocessing.get_context("fork")) as pool:
        tasks = [pool.submit(_make, i, stamps.folder, old_digests.get(asset.name)) for i, asset in enumerate(_queue)]
        for asset, task in zip(_queue, tasks):
            try:
                stamps.files[asset.name], was_written = task.result()
            except BakeError as error:
                failures.append(str(error))
                continue
            if was_written:
                written.append(asset.name)
    stamps.save()
    if failures:
        raise BakeError("\n".join(failures))
    return written


def _distinct_names(assets):
    names = set()
    for asset in assets:
        if asset.name in names:
            raise BakeError(f"{asset.name}: two assets have this name")
        names.add(asset.name)
    return names


def bake(assets, folder, only=None, jobs=None, sources=None):
    """Brings `folder` up to date and returns the names written. `sources` is recorded after a whole, clean bake."""
    names = _distinct_names(assets)
    folder.mkdir(parents=True, exist_ok=True)
    stamps = Stamps(folder)
    if only:
        return _make_all(select(assets, only), stamps, jobs)
    for name in stamps.files.keys() - names:
        (folder / name).unlink(missing_ok=True)
        del stamps.files[name]
    written = _make_all(assets, stamps, jobs)
    stamps.sources = sources
    stamps.save()
    return written


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art.bake", description=__doc__)
    parser.add_argument("folder", type=pathlib.Path, metavar="OUT_DIR")
    parser.add_argument("--only", nargs="+", metavar="GLOB", help="bake just the files with these names")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), metavar="N", help="files to make at once")
    options = parser.parse_args()
    folder, sources = options.folder.resolve(), sources_digest()
    if not options.only and Stamps(folder).are_current(sources):
        return
    try:
        written = bake(discover(), folder, options.only, options.jobs, sources)
    except BakeError as error:
        sys.exit(f"The bake failed.\n{error}")
    print(f"Baked {len(written)} files into {options.folder}")


if __name__ == "__main__":
    main()
