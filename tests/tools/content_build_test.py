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
import picture
import sprites
import uses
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

    def test_a_picture_is_built_for_its_largest_use_and_keeps_its_size_in_the_world(self):
        self.draw("Prop.svg", attributes='width="100" height="100" data-scale="2"')
        self.draw("Unmeasured.svg", attributes='width="100" height="100" data-scale="2"')
        self.draw("Art/Garments/Park/Shirt_Plain.svg", f'<g id="front">{SQUARE}</g>', 'width="500" height="1000"')
        uses.write(self.source, {"Prop": (0.5, "Home"), "Shirt_Plain": (0.5, "Home")})
        _, index = self.build()
        self.assertEqual((index["Prop"]["scale"], index["Prop"]["pixelsPerUnit"]), (0.55, 55))
        self.assertEqual((index["Unmeasured"]["scale"], index["Unmeasured"]["size"]), (2, [84, 84]))
        for entry in (index["Prop"], index["Unmeasured"]):
            # The square, 0.4 units a side, lies 0.1 left of the pivot, however many texels it has.
            unit = entry["pixelsPerUnit"]
            for size, pivot, centre in zip(entry["size"], entry["pivot"], (-0.1, 0)):
                self.assertAlmostEqual((size - 2 * picture.TRIM_MARGIN) / unit, 0.4, delta=1.5 / unit)
                self.assertAlmostEqual((size / 2 - pivot) / unit, centre, delta=1 / unit)
        self.assertEqual((index["Shirt_Plain_Sprite"]["scale"], index["Shirt_Plain_Rim"]["scale"]), (0.55, 0.275))
        self.assertAlmostEqual(index["Shirt_Plain_Sprite"]["pixelsPerUnit"], 0.55 * wardrobe.PIXELS_PER_UNIT)

        # Never larger than it is drawn, and a new measure rebuilds only what it sizes.
        uses.write(self.source, {"Prop": (5, "Home"), "Shirt_Plain": (0.5, "Home")})
        report, index = self.build()
        self.assertEqual((report.ran, index["Prop"]["scale"], index["Prop"]["size"]), (1, 2, [84, 84]))

    def test_a_use_is_shared_by_dolls_and_garments_of_a_kind_and_one_drawn_larger_is_named(self):
        for name in ("Art/Garments/Park/Shirt_A", "Art/Garments/Park/Shirt_B", "Art/Garments/Park/Pant_C",
                     "Art/Garments/Boy/BoyShirt_D", "Art/Dolls/doll_A", "Art/Dolls/doll_B", "Prop", "Icon_E"):
            self.draw(name + ".svg")
        # Neither the rim that all girls share nor interface art is sized by its use.
        measured = {"Shirt_A_Sprite": [2, "DressUp"], "Shirt_B_Rim": [6, "MakeUp"], "BoyShirt_D_Sprite": [1, "Story"],
                    "doll_A": [4, "MakeUp"], "Prop": [1, "Home"], "Doll_Rim": [9, "MakeUp"],
                    "Icon_E": [1, "Home"]}  # fmt: skip
        index = dict.fromkeys(measured, {"scale": 0.5})
        found = uses.by_source(measured, index, self.source)
        self.assertEqual(found, {"Shirt_A": (3, "MakeUp"), "Shirt_B": (3, "MakeUp"), "BoyShirt_D": (0.5, "Story"),
                                 "doll_A": (2, "MakeUp"), "doll_B": (2, "MakeUp"), "Prop": (0.5, "Home")})  # fmt: skip

        uses.write(self.source, {**found, "Prop": (0.45, "Home"), "doll_A": (1.5, "Home")})
        blurred = uses.blurred(measured, index, self.source, uses.read(self.source))
        self.assertEqual(len(blurred), 1)
        self.assertRegex(blurred[0], r"^doll_A is drawn at 2\.00 screen pixels an SVG pixel in MakeUp, .* says 1\.50$")

    def test_a_table_row_that_does_not_fit_its_columns_is_a_fault_that_names_its_line(self):
        tables = ((uses.TABLE, uses.COLUMNS, "Prop,0.5,Home", lambda: uses.read(self.source), {"Prop": 0.5}),
                  (wardrobe.ITEM_TABLE, wardrobe.ITEM_COLUMNS, "Shirt_Plain,0|1|0,TRUE,0.8",
                   lambda: wardrobe.read_item_table(self.source),
                   {"Shirt_Plain": wardrobe.ItemRow((0, 1), True, 0.8)}))  # fmt: skip
        for table, columns, good, read, expected in tables:
            self.assertEqual(read(), {})
            path = self.source / table
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("\n".join([",".join(columns), good, ""]))
            self.assertEqual(read(), expected)
            cells = good.split(",")
            for bad in (cells[:-1], [*cells, "more"], [cells[0], "many", *cells[2:]]):
                with self.subTest(table=table.name, row=bad):
                    path.write_text("\n".join([",".join(columns), good, "", ",".join(bad)]))
                    with self.assertRaisesRegex(ContentError, rf"{path.name}:4: expected a row like "):
                        read()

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
