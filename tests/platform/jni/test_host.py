"""The host bridge on a real JVM."""
import os

from tests.support.programs import BUILD, ProgramTest, run


class JavaHost(ProgramTest):
    def java(self, host, deed, library):
        result = run(os.environ.get("JAVA", "java"), "-Xcheck:jni", "-Dfile.encoding=UTF-8", "-cp",
                     BUILD / f"{host}-host.jar", "org.virelanta.TestHost", deed, BUILD / library, BUILD / "assets",
                     self.data, SDL_VIDEODRIVER="offscreen")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout + result.stderr, "(?i)warning|fatal|going on without")
        return result

    def test_every_method_arrives(self):
        self.assertEqual(self.java("full", "call-everything", "libjni-probe.so").stdout.splitlines(), [
            "requestRewardedVideo", "requestFullScreenAd", "showBannerAd", "hideBannerAd", "ShowFullScreenAd",
            "ShowRewardedVideo", "shareImage imageNameToSave.png", "saveToGallery shādī 💐.png", "moreApps", "rateUs",
            "exitGameAdPopup", "exitGamePopup", "online 1"])
        self.assertTrue((self.data / "imageNameToSave.png").exists())

    def test_what_is_missing_or_throws_is_skipped_and_leaves_no_exception(self):
        result = self.java("bare", "call-everything", "libjni-probe.so")
        self.assertEqual(result.stdout.splitlines(), ["rateUs", "online 0"])
        self.assertIn("no store", result.stderr)
        self.assertNotRegex(result.stderr, "NoSuchMethod|NoClassDef")

    def test_the_call_backs_work_from_another_thread_and_leave_the_save_whole(self):
        for _ in range(3):
            (self.data / "save.json").write_text('{"isFirstTime": true, "TotalCoin": 350}')
            self.java("full", "exit-while-playing", "libvirelanta.so")
            self.assertEqual(self.saved()["TotalCoin"], 350)
            self.assertIs(self.saved()["isVideoCompleted"], True)

    def test_the_game_ends_even_from_inside_one_of_its_own_calls(self):
        for deed in ("exit-while-game-waits", "exit-on-game-thread"):
            self.assertEqual(self.java("full", deed, "libvirelanta.so").stdout.splitlines(), ["requestRewardedVideo"])
