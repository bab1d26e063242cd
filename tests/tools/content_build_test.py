"""The content build, run on small source folders."""

import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import build
import garment
import packaged
import sprites
import wardrobe
from jobs import ContentError

SQUARE = '<path d="M20 30h40v40H20Z"/>'


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = folder / "Assets", folder / "out"
        self.enterContext(mock.patch.object(build, "PRODUCERS", (sprites,)))

    def draw(self, name, body=SQUARE, attributes='width="100" height="100"'):
        path = self.source / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>')
        return path

    def build(self):
        report = build.build(self.source, self.out)
        return report, json.loads((self.out / build.SPRITE_INDEX).read_bytes())

    def test_trimming_keeps_the_pivot_and_spares_interface_art(self):
        canvas = 'width="100" height="100" data-scale="2"'
        self.draw("Prop.svg", attributes=canvas + ' data-ppu="50" data-pivot="20 70"')
        self.draw("Icon_Gear.svg", attributes=canvas)
        self.draw("Frame.svg", attributes=canvas + ' data-border="1 2 3 4"')
        _, index = self.build()
        self.assertEqual(
            index["Prop"], {"size": [84, 84], "pixelsPerUnit": 100, "pivot": [2, 82], "border": [0] * 4, "scale": 2}
        )
        self.assertEqual(index["Icon_Gear"]["size"], [200, 200])
        self.assertEqual((index["Frame"]["size"], index["Frame"]["border"]), ([200, 200], [2, 4, 6, 8]))

    def test_only_changed_or_missing_outputs_are_rebuilt_and_stale_ones_go(self):
        for name in ("Kept", "Edited", "Lost", "Removed"):
            self.draw(f"{name}.svg")
        self.build()
        self.draw("Edited.svg", '<path d="M0 0h9v9H0Z"/>')
        sprites.sprite_path(self.out, "Lost").unlink()
        (self.source / "Removed.svg").unlink()
        report, index = self.build()
        self.assertEqual(report.ran, 2)
        self.assertEqual(list(index), ["Edited", "Kept", "Lost"])
        self.assertEqual(sorted(path.stem for path in self.out.glob("Sprites/*")), list(index))

    def test_faults_name_their_file_and_do_not_stop_the_rest(self):
        self.draw("Good.svg")
        faulty = [
            self.draw("Unclosed.svg", "<g>"),
            self.draw("Blank.svg", ""),
            self.draw("Pivot.svg", attributes='width="100" height="100" data-pivot="1"'),
            self.draw("Art/Garments/Park/Shirt_WrongCanvas.svg"),
        ]
        report, index = self.build()
        self.assertCountEqual([error.partition(": ")[0] for error in report.errors], map(str, faulty))
        self.assertEqual(list(index), ["Good"])

    def test_a_drawing_may_not_share_a_template_s_address(self):
        self.draw("Art/Book.svg")
        (self.source / "Book.yaml").touch()
        with self.assertRaisesRegex(ContentError, r"Book\.yaml.*Book\.svg"):
            self.build()

    def test_garment_layers_land_where_they_were_drawn_whatever_the_offset(self):
        layers = '<g id="back"><path d="M250 320h90v90h-90Z"/></g><g id="front"><path d="M160 410h90v90h-90Z"/></g>'
        path = self.draw("Art/Garments/Park/Shirt_Plain.svg", layers, 'width="500" height="1000"')
        rows = {}
        garment.register(wardrobe.Garment(path), self.source, rows)
        self.assertEqual(rows["Shirt_Plain"].offset, (0, 1))

        for offset in ((0, 1), (0.5, -2)):
            wardrobe.write_item_table(self.source, {"Shirt_Plain": wardrobe.ItemRow(offset, False, 1)})
            _, index = self.build()
            for layer, centre in (("Sprite", (-0.5, 0.5)), ("Back", (0.5, 1.5))):
                entry = index[f"Shirt_Plain_{layer}"]
                unit = entry["pixelsPerUnit"]
                x, y = ((size / 2 - pivot) / unit for size, pivot in zip(entry["size"], entry["pivot"]))
                self.assertAlmostEqual(offset[0] + x, centre[0], 2)
                self.assertAlmostEqual(offset[1] - y, centre[1], 2)

    def test_only_the_flags_that_templates_name_are_made(self):
        self.enterContext(mock.patch.object(build, "PRODUCERS", (packaged,)))
        template = self.source / "Flags.yaml"
        template.parent.mkdir(parents=True)
        template.write_text("CountryFlags: {listFlagSpite: [Flag_US, Flag_FR]}\n")
        _, index = self.build()
        self.assertEqual(list(index), ["Flag_FR", "Flag_US"])
        self.assertEqual(index["Flag_FR"]["size"], list(packaged.FLAG_SIZE))

        template.write_text("CountryFlags: {listFlagSpite: [Flag_US, Flag_QQ]}\n")
        report, index = self.build()
        self.assertEqual(report.ran, 0)
        self.assertEqual([error.partition(": ")[0] for error in report.errors], [str(template)])
        self.assertEqual(list(index), ["Flag_US"])
        self.assertEqual([path.stem for path in self.out.glob("Sprites/Flag_*")], ["Flag_US"])


if __name__ == "__main__":
    unittest.main()
