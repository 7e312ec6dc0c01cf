import unittest

from art.kit import SCENE, Curve, points_on


class FrameTest(unittest.TestCase):
    def test_nested_and_scaled_sprites_land_where_the_game_puts_them(self):
        table = SCENE.child((400, 200), (200, 100), scale=2)
        self.assertEqual(table.point(0, 0), (200, 924))
        bowl = table.child((50, 100), (40, 20), scale=0.25, anchor=(0.5, 0))
        self.assertEqual(bowl.point(20, 0), (300, 724))
        self.assertIn('viewBox="290 714 20 10"', bowl.picture("bowl.png", str).describe())


class CurveTest(unittest.TestCase):
    def test_points_are_spaced_by_length_and_a_loop_does_not_repeat_its_start(self):
        self.assertEqual(points_on("M0 0H10v30", gap=20), [(0, 0), (10, 10), (10, 30)])
        self.assertEqual(points_on("M0 0h10V10l-10 0Z", 4), [(0, 0), (10, 0), (10, 10), (0, 10)])

    def test_a_smooth_segment_reflects_the_pull_before_it(self):
        x, y, _ = Curve("M0 0Q10-20 20 0T40 0").spot(0.75)
        self.assertEqual((round(x, 3), round(y, 3)), (30, 10))
