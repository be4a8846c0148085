#version 140

uniform float ScreenXSize;
uniform float ScreenYSize;
in vec2 Position;

// Positions in window pixels, origin at the top-left corner.
void main()
{
	gl_Position = vec4(Position.x * 2.0 / ScreenXSize - 1.0, 1.0 - Position.y * 2.0 / ScreenYSize, 0.0, 1.0);
}
