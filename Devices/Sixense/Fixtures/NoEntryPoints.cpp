// Built under the motion-controller library's file name: a library that loads but offers none of
// the three entry points, so every look-up by name fails.
extern "C" __attribute__((visibility("default"))) int sixenseFixtureWithoutEntryPoints(void)
{
	return 1;
}
