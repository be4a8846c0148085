#version 140

// Sprite positions arrive in window pixels, origin at the top-left corner and y
// growing downwards; the quad's corners lie on pixel edges, so they map to clip
// space without the half-pixel shift that point-like drawing would need.
uniform float ScreenXSize;
uniform float ScreenYSize;

in vec2 Position;
in vec2 TextureCoordIn;

out vec2 TextureCoord;

void main()
{
	gl_Position = vec4(Position.x * 2.0 / ScreenXSize - 1.0, 1.0 - Position.y * 2.0 / ScreenYSize, 0.0, 1.0);
	TextureCoord = TextureCoordIn;
}
