"""Helpers for tools/gen_cartoons.py: the drawing kit, the cartoon characters
and the three charts."""
