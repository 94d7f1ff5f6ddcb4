"""Drawing code for the picture galleries written by tools/gen_scenes.py."""
